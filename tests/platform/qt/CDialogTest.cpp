/*
 * Builds a dialog from a template held in memory and drives it from inside its own event loop.
 * Each modal test stores a lambda that OnInitDialog queues, so it runs while DoModal waits, and
 * that lambda has to end the dialog because nothing else does. Values travel from the members into
 * the controls on opening and back when OK is accepted; a refused value brings a message and
 * leaves the dialog open. The last test uses the same template modeless, through Create and
 * DestroyWindow.
 */
#include "platform/qt/CDialog.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QTimer>

#include <functional>
#include <stdexcept>

#include "platform/qt/AfxMessageBox.h"
#include "platform/qt/CButton.h"
#include "platform/qt/CComboBox.h"
#include "platform/qt/CDataExchange.h"
#include "platform/qt/CEdit.h"
#include "platform/qt/CListBox.h"
#include "platform/qt/CProgressCtrl.h"
#include "platform/qt/CTreeCtrl.h"
#include "tests/support/qt/Offscreenumgebung.h"

namespace korvintal {
namespace {

// Both dialog classes pass the address of this template to CDialog, so it sits at namespace scope
// and outlives every dialog made here. Tests find controls by the id in second place. CBS_SORT on
// 1014 matters to the combo box test, which adds its strings out of order and expects them sorted.
const Dialogvorlage kVorlage{151,
                             "Berechnung Starten",
                             200,
                             120,
                             {{Steuerelementart::Eingabe, 1008, "", 10, 10, 60, 12},
                              {Steuerelementart::Kombinationsfeld, 1014, "", 10, 30, 80, 60, CBS_SORT},
                              {Steuerelementart::Listenfeld, 1015, "", 100, 10, 80, 50},
                              {Steuerelementart::Kontrollkaestchen, 1016, "Protokoll", 10, 50, 60, 10},
                              {Steuerelementart::Knopf, 1017, "Los", 10, 70, 40, 14},
                              {Steuerelementart::Baum, 1018, "", 100, 70, 80, 40, TVS_EDITLABELS},
                              {Steuerelementart::Fortschritt, 1019, "", 10, 90, 80, 10},
                              {Steuerelementart::Knopf, IDOK, "OK", 140, 100, 40, 14, BS_DEFPUSHBUTTON},
                              {Steuerelementart::Knopf, IDCANCEL, "Abbrechen", 90, 100, 40, 14}}};

class Startdialog : public CDialog {
public:
    Startdialog() : CDialog(&kVorlage) {
        // Counts selection changes that reach the dialog as notifications; SetCurSel from code
        // must leave it at 0.
        OnCbnSelchange(1014, [this] { ++auswahlMeldungen; });
        // The exception leaves the handler on purpose: it has to end as a message, with the dialog
        // still running.
        OnBnClicked(1017, [] { throw std::runtime_error("Knopf kaputt"); });
    }
    std::uint32_t iterationen = 0;
    int protokoll = 0;
    int auswahlMeldungen = 0;
    // Must be set before DoModal, because OnInitDialog looks at it once; left empty, nothing is
    // queued.
    std::function<void()> beimStart;

    bool OnInitDialog() override {
        CDialog::OnInitDialog();
        auto* box = Steuerelement<CComboBox>(1014);
        // AddString returns the place where the sorted box put the string, and the data must go
        // there: "b" lands at 0, then "A" takes 0 and pushes "b" to 1. The first letter serves as
        // item data, so a test can see that it moved along with its string.
        for (const char* t : {"b", "A", "c"}) box->SetItemData(box->AddString(t), static_cast<std::uintptr_t>(t[0]));
        box->SetCurSel(1);
        // The zero timer fires only when control is back in the event loop, so the lambda runs
        // after OnInitDialog has returned. With the dialog as context object, the call is dropped
        // if the dialog is destroyed first.
        if (beimStart) QTimer::singleShot(0, this, beimStart);
        return true;
    }
    // One routine serves both directions. The range check must follow the transfer of the same
    // field, because it judges the value that now stands in iterationen.
    void DoDataExchange(CDataExchange* dx) override {
        DDX_Text(dx, 1008, iterationen);
        DDV_MinMaxUInt(dx, iterationen, 0, 1000000);
        DDX_Check(dx, 1016, protokoll);
    }
    // Needs the id of a button in the template: the cast is unchecked, and GetDlgItem gives null
    // for an unknown id.
    void Klicke(std::uint32_t id) { static_cast<QAbstractButton*>(GetDlgItem(id)->Widget())->click(); }
};

TEST(CDialog, OkIsRefusedWhileTheNumberIsInvalidAndTheDialogStaysOpen) {
    MeldungenFuerTests meldungen;
    Startdialog dialog;
    dialog.iterationen = 5;
    std::vector<std::string> angezeigt;
    dialog.beimStart = [&] {
        angezeigt.push_back(dialog.GetDlgItemText(1008));
        // Each text is wrong in its own way: no number, letters after digits, one above the limit,
        // a minus sign, nothing. A visible dialog after the click shows that OK did not end it.
        for (const char* falsch : {"abc", "12abc", "1000001", "-3", ""}) {
            dialog.SetDlgItemText(1008, falsch);
            dialog.Klicke(IDOK);
            EXPECT_TRUE(dialog.isVisible()) << falsch;
        }
        // Blanks around the number are allowed, and the upper limit itself is valid. This click
        // has to be accepted, or DoModal would not return.
        dialog.SetDlgItemText(1008, " 1000000 ");
        dialog.CheckDlgButton(1016, BST_CHECKED);
        dialog.Klicke(IDOK);
    };
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(angezeigt, (std::vector<std::string>{"5"}));
    EXPECT_EQ(dialog.iterationen, 1000000u);
    EXPECT_EQ(dialog.protokoll, 1);
    ASSERT_EQ(meldungen.Texte().size(), 5u);
    // Entry 2 belongs to the third text, "1000001", which is a number but out of range.
    EXPECT_EQ(meldungen.Texte()[2], "Bitte eine ganze Zahl zwischen 0 und 1000000 eingeben.");
}

TEST(CDialog, EnterPressesTheDefaultButton) {
    Startdialog dialog;
    dialog.beimStart = [&] {
        dialog.SetDlgItemText(1008, "17");
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        // Sent to the dialog itself and handled before sendEvent returns. sendEvent does not take
        // ownership, so the event may live on the stack.
        QCoreApplication::sendEvent(&dialog, &enter);
    };
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.iterationen, 17u);
}

TEST(CDialog, EscapeCancelsAndAThrowingHandlerIsReported) {
    MeldungenFuerTests meldungen;
    Startdialog dialog;
    dialog.beimStart = [&] {
        // The throwing handler must not end the dialog, so that the close below still decides the
        // result.
        dialog.Klicke(1017);
        dialog.close();  // the close box; Esc takes the same way
    };
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    ASSERT_EQ(meldungen.Texte().size(), 1u);
    EXPECT_NE(meldungen.Texte()[0].find("Knopf kaputt"), std::string::npos);
}

TEST(CDialog, ControlsOfATemplateBehaveAsTheDialogCodeExpects) {
    Startdialog dialog;
    dialog.beimStart = [&] {
        auto* box = dialog.Steuerelement<CComboBox>(1014);
        ASSERT_NE(box, nullptr);
        std::vector<std::string> texte;
        for (int i = 0; i < box->GetCount(); ++i) {
            std::string t;
            box->GetLBText(i, t);
            texte.push_back(t);
        }
        EXPECT_EQ(texte, (std::vector<std::string>{"A", "b", "c"}));
        EXPECT_EQ(box->GetCurSel(), 1);
        EXPECT_EQ(box->GetItemData(1), static_cast<std::uintptr_t>('b'));
        // Clearing the selection also returns CB_ERR, so the return value is no sign of failure
        // here.
        EXPECT_EQ(box->SetCurSel(-1), CB_ERR);
        EXPECT_EQ(box->GetCurSel(), CB_ERR);
        EXPECT_EQ(dialog.auswahlMeldungen, 0) << "selecting from code tells the dialog nothing";

        auto* liste = dialog.Steuerelement<CListBox>(1015);
        liste->AddString("zwei");
        // Goes in front and moves "zwei" to index 1, which is why the data 22 is set there.
        liste->InsertString(0, "eins");
        liste->SetItemData(1, 22);
        EXPECT_EQ(liste->GetCurSel(), LB_ERR);
        liste->SetCurSel(1);
        EXPECT_EQ(liste->GetItemData(liste->GetCurSel()), 22u);
        // The return value is the number of entries left: two minus one.
        EXPECT_EQ(liste->DeleteString(0), 1);

        auto* baum = dialog.Steuerelement<CTreeCtrl>(1018);
        HTREEITEM wurzel = baum->InsertItem("Schule");
        baum->InsertItem("Lehrer", wurzel, TVI_SORT);
        HTREEITEM klassen = baum->InsertItem("Klassen", wurzel, TVI_SORT);
        baum->SetItemData(klassen, 7);
        // "Klassen" was inserted after "Lehrer" but sorts before it, so it is the first child.
        EXPECT_EQ(baum->GetChildItem(wurzel), klassen);
        EXPECT_EQ(baum->GetParentItem(klassen), wurzel);
        EXPECT_EQ(baum->GetItemData(klassen), 7u);
        EXPECT_EQ(baum->GetCount(), 3u);

        auto* balken = dialog.Steuerelement<CProgressCtrl>(1019);
        // An empty range does not clamp the position: SetPos returns the previous one, 0, and 5 is
        // kept.
        balken->SetRange32(0, 0);
        EXPECT_EQ(balken->SetPos(5), 0);
        EXPECT_EQ(balken->GetPos(), 5);

        EXPECT_EQ(dialog.GetDlgItem(4711), nullptr);
        // The control 1014 exists but is a combo box; asking for the wrong type gives null, as an
        // unknown id does.
        EXPECT_EQ(dialog.Steuerelement<CEdit>(1014), nullptr);
        dialog.EndDialog(IDCANCEL);
    };
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
}

/// A modeless window whose cancel only hides it, as the progress window's does.
class Fortschrittsfenster : public CDialog {
public:
    Fortschrittsfenster() : CDialog(&kVorlage) {}
    int abbrueche = 0;
    void OnCancel() override {
        CDialog::OnCancel();
        ++abbrueche;
    }
};

TEST(CDialog, AModelessWindowIsHiddenByItsCloseBoxAndStaysUsable) {
    Fortschrittsfenster fenster;
    ASSERT_TRUE(fenster.Create());
    fenster.ShowWindow(SW_SHOW);
    EXPECT_TRUE(fenster.isVisible());
    fenster.Steuerelement<CProgressCtrl>(1019)->SetRange32(0, 10);
    // The close box leads to OnCancel, which hides the window but keeps its controls. That is why
    // SetPos still works afterwards and returns the earlier position, 0.
    fenster.close();
    EXPECT_EQ(fenster.abbrueche, 1);
    EXPECT_FALSE(fenster.isVisible());
    EXPECT_EQ(fenster.Steuerelement<CProgressCtrl>(1019)->SetPos(3), 0);
    fenster.DestroyWindow();
    // DestroyWindow takes the controls away while the C++ object lives on to the end of the test.
    EXPECT_EQ(fenster.GetDlgItem(1019), nullptr);
}

}  // namespace
}  // namespace korvintal
