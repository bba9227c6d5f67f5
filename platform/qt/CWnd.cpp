/*
 * Gives dialog controls one text interface by trying the Qt widget types in turn and using the
 * property that fits, with the window title as fallback. SetWindowText and GetWindowText must keep
 * the same cases, or a text would not read back. The wrapped widget must not be null, since the
 * methods use it directly.
 */
#include "platform/qt/CWnd.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QWidget>

#include "platform/qt/Zeichenketten.h"

namespace korvintal {

void CWnd::SetWindowText(const std::string& text) {
    const QString t = ZuQString(text);
    if (auto* e = qobject_cast<QLineEdit*>(widget_)) {
        e->setText(t);
        // Text set by the program does not count as an edit by the planner.
        e->setModified(false);
    } else if (auto* p = qobject_cast<QPlainTextEdit*>(widget_)) {
        p->setPlainText(t);
        p->document()->setModified(false);
    } else if (auto* l = qobject_cast<QLabel*>(widget_)) {
        l->setText(t);
    } else if (auto* b = qobject_cast<QAbstractButton*>(widget_)) {
        // Covers push buttons, check boxes and radio buttons through their common base.
        b->setText(t);
    } else if (auto* g = qobject_cast<QGroupBox*>(widget_)) {
        g->setTitle(t);
    } else {
        widget_->setWindowTitle(t);
    }
}

std::string CWnd::GetWindowText() const {
    if (auto* e = qobject_cast<QLineEdit*>(widget_)) return ZuUtf8(e->text());
    if (auto* p = qobject_cast<QPlainTextEdit*>(widget_)) return ZuUtf8(p->toPlainText());
    if (auto* l = qobject_cast<QLabel*>(widget_)) return ZuUtf8(l->text());
    if (auto* b = qobject_cast<QAbstractButton*>(widget_)) return ZuUtf8(b->text());
    if (auto* g = qobject_cast<QGroupBox*>(widget_)) return ZuUtf8(g->title());
    return ZuUtf8(widget_->windowTitle());
}

void CWnd::EnableWindow(bool an) { widget_->setEnabled(an); }

bool CWnd::IsWindowEnabled() const { return widget_->isEnabled(); }

// Any value except SW_HIDE shows the control.
void CWnd::ShowWindow(int befehl) { widget_->setVisible(befehl != SW_HIDE); }

void CWnd::SetFocus() { widget_->setFocus(Qt::OtherFocusReason); }

}  // namespace korvintal
