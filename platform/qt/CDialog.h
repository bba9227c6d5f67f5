#pragma once

#include <QDialog>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/qt/CCmdTarget.h"
#include "platform/qt/CTreeCtrl.h"
#include "platform/qt/CWnd.h"
#include "platform/qt/Dialogvorlage.h"

namespace korvintal {

class CDataExchange;

/// A dialog, modal (DoModal) or modeless (Create), built from a template of controls
/// (or from widgets a subclass registers), with data exchange (DoDataExchange, UpdateData),
/// OnInitDialog, OnOK and OnCancel, and control notifications bound by id. Esc and the
/// close box are OnCancel. Every handler runs behind the event-loop boundary.
class CDialog : public QDialog, public CCmdTarget {
public:
    /// Without eltern the dialog belongs to nobody in Qt (its C++ owner deletes it); while
    /// it runs modally it sits over the main window.
    explicit CDialog(const Dialogvorlage* vorlage = nullptr, QWidget* eltern = nullptr);
    ~CDialog() override;

    /// Shows the dialog modally; returns the value given to EndDialog (IDOK, IDCANCEL, ...).
    virtual int DoModal();
    /// Creates the dialog as a modeless window (shown with ShowWindow).
    virtual bool Create();
    /// After the controls exist; the base transfers the data into them and returns true.
    virtual bool OnInitDialog();
    /// OK: the base takes the data from the controls and closes with IDOK when it is valid.
    virtual void OnOK();
    /// Cancel and Esc: the base closes with IDCANCEL.
    virtual void OnCancel();
    /// The close box; the base is OnCancel.
    virtual void OnClose();
    /// The data exchange between members and controls; the base does nothing.
    virtual void DoDataExchange(CDataExchange* dx);
    /// Runs the data exchange (true: controls to members); false when a value was refused.
    bool UpdateData(bool speichern = true);
    /// Ends a modal dialog with the result; hides a modeless one.
    void EndDialog(int ergebnis);
    /// Shows (SW_SHOW) or hides (SW_HIDE) a modeless dialog.
    void ShowWindow(int befehl);
    /// Hides the dialog and removes the controls of its template.
    void DestroyWindow();

    /// The control with the id; null when there is none. Cast to its type (CEdit, CComboBox, ...).
    CWnd* GetDlgItem(std::uint32_t id) const;
    /// The control with the id as type T; null when it has another type.
    template <class T>
    T* Steuerelement(std::uint32_t id) const {
        return dynamic_cast<T*>(GetDlgItem(id));
    }
    /// Sets the text of the control.
    void SetDlgItemText(std::uint32_t id, const std::string& text);
    /// The text of the control; empty when there is none.
    std::string GetDlgItemText(std::uint32_t id) const;
    /// Ticks or clears a check box or radio button.
    void CheckDlgButton(std::uint32_t id, int zustand);
    /// BST_CHECKED when the check box or radio button is ticked.
    int IsDlgButtonChecked(std::uint32_t id) const;
    /// Gives the focus to the control.
    void GotoDlgCtrl(CWnd* steuerelement);

    /// Registers a widget a subclass built as the control with the id; returns its wrapper.
    CWnd* Registriere(std::uint32_t id, QWidget* widget, std::uint32_t stil = 0);

    // Notifications of controls (message-map entries).
    /// A button was clicked (not OK and Cancel, which are OnOK and OnCancel).
    void OnBnClicked(std::uint32_t id, std::function<void()> handler);
    /// The planner chose another item of the combo box.
    void OnCbnSelchange(std::uint32_t id, std::function<void()> handler);
    /// The planner selected another line of the list box.
    void OnLbnSelchange(std::uint32_t id, std::function<void()> handler);
    /// The planner double-clicked a line of the list box.
    void OnLbnDblclk(std::uint32_t id, std::function<void()> handler);
    /// The text of the edit changed (also when set from code).
    void OnEnChange(std::uint32_t id, std::function<void()> handler);
    /// The edit lost the focus.
    void OnEnKillfocus(std::uint32_t id, std::function<void()> handler);
    /// The combo box lost the focus.
    void OnCbnKillfocus(std::uint32_t id, std::function<void()> handler);
    /// The tree's selection moved from alt to neu (also when selected from code).
    void OnTvnSelchanged(std::uint32_t id, std::function<void(HTREEITEM neu, HTREEITEM alt)> handler);
    /// A label edit ended with the new text; returning false keeps the old text.
    void OnTvnEndlabeledit(std::uint32_t id, std::function<bool(HTREEITEM item, const std::string& text)> handler);

protected:
    void reject() override;
    void closeEvent(QCloseEvent* ereignis) override;
    void keyPressEvent(QKeyEvent* ereignis) override;
    bool eventFilter(QObject* ziel, QEvent* ereignis) override;

private:
    enum class Meldung { Klick, Auswahl, Doppelklick, Aenderung, FokusWeg, BaumAuswahl, Beschriftung };
    void BaueSteuerelemente();
    void Verbinde(std::uint32_t id, CWnd* steuerelement);
    void Melde(std::uint32_t id, Meldung art);

    const Dialogvorlage* vorlage_;
    std::map<std::uint32_t, std::unique_ptr<CWnd>> steuerelemente_;
    std::map<std::pair<std::uint32_t, Meldung>, std::function<void()>> meldungen_;
    std::map<std::uint32_t, std::function<void(HTREEITEM, HTREEITEM)>> baumAuswahl_;
    std::map<std::uint32_t, std::function<bool(HTREEITEM, const std::string&)>> beschriftung_;
    std::map<HTREEITEM, QString> alteBeschriftung_;
    QWidget* flaeche_ = nullptr;
    bool modal_ = false;
};

}  // namespace korvintal
