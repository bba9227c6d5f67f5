#include "platform/qt/Leerlaufsteuerung.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimerEvent>

#include "platform/qt/Fehlergrenze.h"
#include "platform/qt/ModalerAbschnitt.h"

namespace korvintal {

Leerlaufsteuerung::Leerlaufsteuerung(std::function<bool(std::int32_t)> pass) : pass_(std::move(pass)) {
    timer_.setSingleShot(true);
    timer_.setInterval(0);
    QObject::connect(&timer_, &QTimer::timeout, this, [this] { Durchlauf(); });
    QCoreApplication::instance()->installEventFilter(this);
    Wecke();
}

Leerlaufsteuerung::~Leerlaufsteuerung() {
    if (QCoreApplication* app = QCoreApplication::instance()) app->removeEventFilter(this);
}

void Leerlaufsteuerung::Wecke() {
    zaehler_ = 0;
    if (!timer_.isActive()) timer_.start();
}

bool Leerlaufsteuerung::eventFilter(QObject* ziel, QEvent* ereignis) {
    // Every event except our own timer and painting counts as a message after which the
    // idle passes start again from count 0. Painting is left out, so that the repaint a
    // pass asks for does not start the next pass by itself.
    switch (ereignis->type()) {
        case QEvent::Timer:
            if (static_cast<QTimerEvent*>(ereignis)->timerId() == timer_.timerId()) break;
            [[fallthrough]];
        default:
            if (!imDurchlauf_) Wecke();
            break;
        case QEvent::Paint:
        case QEvent::UpdateRequest:
        case QEvent::UpdateLater:
        case QEvent::DeferredDelete:
            break;
    }
    return QObject::eventFilter(ziel, ereignis);
}

void Leerlaufsteuerung::Durchlauf() {
    // A modal loop runs its own events; the pass waits until it is closed, when the
    // closing events (or ModalerAbschnitt) wake it again.
    if (ModalerAbschnitt::IstOffen() || imDurchlauf_) return;
    imDurchlauf_ = true;
    bool mehr = false;
    const std::int32_t zaehler = zaehler_;
    ++durchlaeufe_;
    MitFehlergrenze([&] { mehr = pass_(zaehler); });
    imDurchlauf_ = false;
    if (mehr) {
        zaehler_ = zaehler + 1;
        timer_.start();
    }
}

}  // namespace korvintal
