/*
 * Operates the real controls of the calculation dialog while it runs modally and checks what it
 * leaves in its members. A test hands Fuehre a callback, which is queued before DoModal blocks;
 * the callback fills the controls and presses buttons through Klicke, and the expectations on the
 * result follow once DoModal has returned. A callback therefore has to end with a button that
 * closes the dialog. The number conversion is tested last, by direct calls without a dialog.
 */
#include "ui/dialogs/CBerechnungDlg.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTimer>

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "methods/Verfahrensliste.h"
#include "platform/qt/AfxMessageBox.h"
#include "platform/qt/CButton.h"
#include "platform/qt/CListBox.h"
#include "tests/support/qt/Offscreenumgebung.h"

namespace korvintal {
namespace {

// Finds the button by its object name, "id" plus the number, so IDOK (1) is looked up as "id1".
// The ASSERT leaves only this helper; the calling callback goes on.
void Klicke(QWidget* dialog, int id) {
    auto* knopf = dialog->findChild<QPushButton*>(QStringLiteral("id%1").arg(id));
    ASSERT_NE(knopf, nullptr) << "button " << id;
    knopf->click();
}

/// Runs the dialog modally; bediene acts on it once it is open.
int Fuehre(CBerechnungDlg& dialog, std::function<void(CBerechnungDlg&)> bediene) {
    // Queued before DoModal because that call blocks: the timer fires once the dialog's own event
    // loop runs. The dialog may be captured by reference since this function does not return
    // before DoModal does.
    QTimer::singleShot(0, [&dialog, bediene] {
        ASSERT_EQ(QApplication::activeModalWidget(), &dialog);
        bediene(dialog);
    });
    return dialog.DoModal();
}

TEST(CBerechnungDlg, ListsTheMethodsInTheirOrderWithNothingSelected) {
    CBerechnungDlg dialog;
    std::vector<std::string> namen;
    std::vector<std::uintptr_t> daten;
    // Both start values differ from the expected ones (LB_ERR and BST_UNCHECKED), so a callback
    // that did not run cannot pass for a correct dialog.
    int auswahl = 0;
    int haken = 1;
    std::string iterationen;
    Fuehre(dialog, [&](CBerechnungDlg& d) {
        CListBox* liste = d.Steuerelement<CListBox>(CBerechnungDlg::kVerfahren);
        ASSERT_NE(liste, nullptr);
        for (int i = 0; i < liste->GetCount(); ++i) {
            std::string text;
            liste->GetText(i, text);
            namen.push_back(text);
            daten.push_back(liste->GetItemData(i));
        }
        auswahl = liste->GetCurSel();
        haken = d.IsDlgButtonChecked(CBerechnungDlg::kProtokollieren);
        iterationen = d.GetDlgItemText(CBerechnungDlg::kIterationen);
        Klicke(&d, IDCANCEL);
    });
    const Varray<Method>& verfahren = Verfahrensliste();
    // An ASSERT, because the loop below indexes namen and daten by the length of the method list.
    ASSERT_EQ(namen.size(), verfahren.count());
    for (std::uint32_t i = 0; i < verfahren.count(); ++i) {
        EXPECT_EQ(namen[i], verfahren[i].name);
        EXPECT_EQ(daten[i], i);
    }
    EXPECT_EQ(namen.front(), "Sandkasten-Heuristik");
    EXPECT_EQ(auswahl, LB_ERR);
    EXPECT_EQ(haken, BST_UNCHECKED);
    EXPECT_EQ(iterationen, "0");
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Berechnung Starten"));
    EXPECT_FALSE(dialog.m_bGewaehlt);
}

// The count 1000000 is the largest one accepted; 1000001 is refused in a later test. The three
// number fields show lenient reading: "12abc" gives 12, an empty field 0 and " -5" gives -5.
TEST(CBerechnungDlg, OkTakesTheChosenMethodTheCountTheNumbersAndTheLogChoice) {
    CBerechnungDlg dialog;
    const int ergebnis = Fuehre(dialog, [](CBerechnungDlg& d) {
        d.Steuerelement<CListBox>(CBerechnungDlg::kVerfahren)->SetCurSel(1);
        d.SetDlgItemText(CBerechnungDlg::kIterationen, "1000000");
        d.SetDlgItemText(CBerechnungDlg::kErsteZahl, "12abc");
        d.SetDlgItemText(CBerechnungDlg::kZweiteZahl, "");
        d.SetDlgItemText(CBerechnungDlg::kDritteZahl, " -5");
        d.CheckDlgButton(CBerechnungDlg::kProtokollieren, BST_CHECKED);
        Klicke(&d, IDOK);
    });
    EXPECT_EQ(ergebnis, IDOK);
    EXPECT_TRUE(dialog.m_bGewaehlt);
    EXPECT_EQ(dialog.m_nVerfahrensindex, 1u);
    EXPECT_EQ(dialog.m_nIterationen, 1000000u);
    EXPECT_TRUE(dialog.m_bProtokollieren);
    EXPECT_EQ(dialog.m_nErsteZahl, 12);
    EXPECT_EQ(dialog.m_nZweiteZahl, 0);
    EXPECT_EQ(dialog.m_nDritteZahl, -5);
}

// The result is still IDOK, so a caller has to look at m_bGewaehlt to know whether to calculate.
// The ticked log box is not taken over without a method.
TEST(CBerechnungDlg, OkWithoutAMethodClosesWithoutAChoice) {
    CBerechnungDlg dialog;
    const int ergebnis = Fuehre(dialog, [](CBerechnungDlg& d) {
        d.CheckDlgButton(CBerechnungDlg::kProtokollieren, BST_CHECKED);
        d.SetDlgItemText(CBerechnungDlg::kErsteZahl, "7");
        Klicke(&d, IDOK);
    });
    EXPECT_EQ(ergebnis, IDOK);
    EXPECT_FALSE(dialog.m_bGewaehlt);
    EXPECT_FALSE(dialog.m_bProtokollieren);
    EXPECT_EQ(dialog.m_nErsteZahl, 7) << "the numbers are read with or without a method";
}

TEST(CBerechnungDlg, AnIterationCountOutOfRangeIsRefusedAndACancelAfterItStartsNothing) {
    for (const char* text : {"1000001", "zehn", "-3"}) {
        // Made anew for each text, so that the expected count of one message holds per refused
        // input.
        MeldungenFuerTests meldungen;
        CBerechnungDlg dialog;
        bool nochOffen = false;
        const int ergebnis = Fuehre(dialog, [&](CBerechnungDlg& d) {
            d.Steuerelement<CListBox>(CBerechnungDlg::kVerfahren)->SetCurSel(0);
            d.SetDlgItemText(CBerechnungDlg::kIterationen, text);
            Klicke(&d, IDOK);
            // Read between the two clicks: a refused OK must leave the dialog open, and the cancel
            // after it is what ends DoModal.
            nochOffen = d.isVisible();
            Klicke(&d, IDCANCEL);
        });
        EXPECT_TRUE(nochOffen) << text;
        EXPECT_EQ(meldungen.Texte().size(), 1u) << text;
        EXPECT_EQ(ergebnis, IDCANCEL);
        EXPECT_FALSE(dialog.m_bGewaehlt) << text;
    }
}

// Leading blanks and a sign are accepted, reading stops at the first character that is no digit,
// and text without digits gives 0. Values beyond 32 bits are clamped, so "99999999999" becomes
// 2147483647.
TEST(CBerechnungDlg, NumbersAreReadLikeTheRunTimeLibrarysConversion) {
    const struct {
        const char* text;
        std::int32_t wert;
    } faelle[] = {
        {"", 0},
        {"abc", 0},
        {"12abc", 12},
        {"-5", -5},
        {"  7", 7},
        {"+8", 8},
        {"99999999999", std::numeric_limits<std::int32_t>::max()},
        {"-99999999999", std::numeric_limits<std::int32_t>::min()},
    };
    for (const auto& f : faelle) EXPECT_EQ(CBerechnungDlg::LiesZahl(f.text), f.wert) << '"' << f.text << '"';
}

}  // namespace
}  // namespace korvintal
