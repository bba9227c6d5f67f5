/*
 * Puts a Qt tool bar on the frame window and fills it from a list of button descriptions. Create
 * has to come first, since the other methods that touch the bar do nothing without it. Buttons are
 * not made here: LoadToolBar asks the frame for the action of a command id and shows that action.
 */
#include "platform/qt/CToolBar.h"

#include <QAction>
#include <QIcon>
#include <QPixmap>
#include <QToolBar>

#include "platform/qt/CMDIFrameWnd.h"
#include "platform/qt/Zeichenketten.h"

namespace korvintal {

bool CToolBar::Create(CMDIFrameWnd* rahmen, std::uint32_t stil, std::uint32_t) {
    if (rahmen == nullptr) return false;
    rahmen_ = rahmen;
    stil_ = stil;
    leiste_ = new QToolBar(QStringLiteral("Symbolleiste"), rahmen);
    leiste_->setObjectName(QStringLiteral("symbolleiste"));
    leiste_->setIconSize(QSize(16, 15));
    rahmen->addToolBar((stil & CBRS_BOTTOM) != 0 ? Qt::BottomToolBarArea : Qt::TopToolBarArea, leiste_);
    return true;
}

bool CToolBar::LoadToolBar(const std::vector<Werkzeugknopf>& knoepfe) {
    if (leiste_ == nullptr) return false;
    for (const Werkzeugknopf& k : knoepfe) {
        if (k.id == 0) {
            leiste_->addSeparator();
            continue;
        }
        QAction* aktion = rahmen_->Aktion(k.id);
        if (!k.symbol.empty()) {
            const QPixmap bild(ZuQString(k.symbol));
            // An icon that cannot be loaded stops the loop, and buttons added before it stay on
            // the bar.
            if (bild.isNull()) return false;
            aktion->setIcon(QIcon(bild));
        }
        leiste_->addAction(aktion);
    }
    return true;
}

void CToolBar::EnableDocking(std::uint32_t seiten) {
    if (leiste_ == nullptr) return;
    leiste_->setMovable(seiten != 0);
    leiste_->setFloatable(seiten != 0);
}

}  // namespace korvintal
