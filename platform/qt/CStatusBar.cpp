/*
 * Drives the status bar of the main frame: pane 0 is the bar's message area, and panes from 1 on
 * are permanent labels made by SetIndicators. Create must succeed first; until then the setters
 * return false.
 */
#include "platform/qt/CStatusBar.h"

#include <QLabel>
#include <QStatusBar>

#include "platform/qt/CMDIFrameWnd.h"
#include "platform/qt/Zeichenketten.h"

namespace korvintal {

bool CStatusBar::Create(CMDIFrameWnd* rahmen) {
    if (rahmen == nullptr) return false;
    rahmen_ = rahmen;
    leiste_ = rahmen->statusBar();
    leiste_->setObjectName(QStringLiteral("statusleiste"));
    return true;
}

bool CStatusBar::SetIndicators(const std::vector<std::string>& texte) {
    if (leiste_ == nullptr) return false;
    // Replaces the whole set, so a repeated call does not pile up labels.
    for (QLabel* l : anzeigen_) delete l;
    anzeigen_.clear();
    for (const std::string& text : texte) {
        auto* anzeige = new QLabel(ZuQString(text), leiste_);
        anzeige->setTextFormat(Qt::PlainText);
        // Lock-key states cannot be read portably; the panes show their names greyed.
        anzeige->setEnabled(false);
        leiste_->addPermanentWidget(anzeige);
        anzeigen_.push_back(anzeige);
    }
    return true;
}

bool CStatusBar::SetPaneText(int i, const std::string& text) {
    if (leiste_ == nullptr) return false;
    if (i == 0) {
        leiste_->showMessage(ZuQString(text));
        return true;
    }
    // Indicator panes count from 1 but are stored from 0: with two labels, pane 2 is anzeigen_[1]
    // and pane 3 is refused.
    if (i < 1 || static_cast<std::size_t>(i) > anzeigen_.size()) return false;
    anzeigen_[static_cast<std::size_t>(i - 1)]->setText(ZuQString(text));
    return true;
}

}  // namespace korvintal
