#include "platform/qt/ModalerAbschnitt.h"

#include <QApplication>

#include "platform/qt/CWinApp.h"

namespace korvintal {

namespace {
int tiefe = 0;
}

ModalerAbschnitt::ModalerAbschnitt() { ++tiefe; }

ModalerAbschnitt::~ModalerAbschnitt() {
    --tiefe;
    // Closing the last modal window gives the idle work its chance again, even when
    // no further event arrives.
    if (tiefe == 0) {
        if (CWinApp* app = AfxGetApp()) app->WeckeLeerlauf();
    }
}

bool ModalerAbschnitt::IstOffen() {
    return tiefe > 0 || QApplication::activeModalWidget() != nullptr ||
           QApplication::activePopupWidget() != nullptr;
}

}  // namespace korvintal
