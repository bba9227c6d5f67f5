#pragma once

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "model/Plandatei.h"
#include "model/Set.h"
#include "platform/qt/CDC.h"
#include "tests/support/Testschule.h"
#include "tests/support/qt/Offscreenumgebung.h"
#include "ui/CKorvintalDoc.h"
#include "ui/CKorvintalView.h"

namespace korvintal::test {

/// The shared test school with its requirements and timetable, opened from its file in a plan
/// document, and one table view of it, shown offscreen at a fixed size. The view lays the
/// timetable out with the days' lessons of "Montag" as columns and the classes of "Unterstufe"
/// as rows.
class Ansichtsschule : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string pfad = Testordner() + "/ansichtsschule.kvt";
        {
            Testschule schule;
            schule.BaueVorgabenUndStundenplan();
            SpeicherePlan(schule.Plan(), pfad);
        }
        doc = std::make_unique<CKorvintalDoc>();
        ASSERT_TRUE(doc->OnOpenDocument(pfad));
        ansicht = std::make_unique<CKorvintalView>();
        doc->AddView(ansicht.get());
        ansicht->resize(900, 600);
        ansicht->show();
        LasseLaufen(5);
        ansicht->OnInitialUpdate();
        Lege(0, "Montag", "Unterstufe");
    }

    void TearDown() override {
        ansicht.reset();
        doc.reset();
    }

    /// The first set of this name in the document's plan.
    Set& Menge(std::string_view name) {
        Satzliste<Set>& sets = doc->Plan().Mengen().Sets();
        sets.Anfang();
        for (Set* s = sets.Next(); s != nullptr; s = sets.Next()) {
            if (s->Name() == name) return *s;
        }
        ADD_FAILURE() << "no set " << name;
        throw std::out_of_range("set missing");
    }

    /// Shows a kind with one column set and one row set and lays it out anew.
    void Lege(std::int32_t art, std::string_view spalten, std::string_view zeilen) {
        if (art == 0)
            ansicht->OnErgebnisfenster();
        else
            ansicht->OnVorgabenfenster();
        ansicht->m_Layout.horizontal = {Menge(spalten).Id(), 0, 0};
        ansicht->m_Layout.vertikal = {Menge(zeilen).Id(), 0, 0};
        ansicht->AktualisiereLayout(true);
    }

    /// The view drawn into an image of its client size, first filled with vorher.
    QImage Zeichne(QColor vorher = Qt::magenta) {
        QImage bild(ansicht->viewport()->size(), QImage::Format_RGB32);
        bild.fill(vorher);
        QPainter maler(&bild);
        CDC dc(&maler);
        ansicht->OnDraw(&dc);
        return bild;
    }

    /// The grid column whose member has this name; -1 when none.
    std::int32_t Spalte(std::string_view name) const { return Index(Tabellenlayout::kSpalten, name); }
    /// The grid row whose member has this name; -1 when none.
    std::int32_t Zeile(std::string_view name) const { return Index(Tabellenlayout::kZeilen, name); }

    /// The sub-row rectangle of entry i of cell (spalte, zeile) as the last drawing placed it, for
    /// a layout with one column level and one row level.
    CRect Eintragsrechteck(std::int32_t spalte, std::int32_t zeile, std::int32_t i) const {
        const std::int32_t lh = ansicht->m_nZeilenhoehe;
        const std::int32_t cw = ansicht->m_nZeichenbreite;
        const std::int32_t n = static_cast<std::int32_t>(ansicht->m_Layout.GroessteZelle()) + 1;
        const std::int32_t x0 = cw + 4 + (spalte - static_cast<std::int32_t>(ansicht->m_nErsteSpalte)) * 10 * cw;
        const std::int32_t y0 = lh + 2 + (zeile * n + i - static_cast<std::int32_t>(ansicht->m_nErsteUnterzeile)) * 2 * lh;
        return {x0, y0, x0 + 10 * cw, y0 + 2 * lh};
    }

    std::unique_ptr<CKorvintalDoc> doc;
    std::unique_ptr<CKorvintalView> ansicht;

private:
    std::int32_t Index(Tabellenlayout::Art art, std::string_view name) const {
        const VFarray<Set*>& mitglieder = ansicht->m_Layout.Mitglieder(art, 0);
        for (std::uint32_t i = 0; i < mitglieder.count(); ++i) {
            if (mitglieder[i]->Name() == name) return static_cast<std::int32_t>(i);
        }
        return -1;
    }
};

/// The colour of a pixel as red, green and blue.
inline QColor Pixel(const QImage& bild, std::int32_t x, std::int32_t y) { return bild.pixelColor(x, y); }

/// The number of pixels inside the rectangle whose colour differs from farbe.
inline int Abweichend(const QImage& bild, const CRect& r, QColor farbe) {
    int n = 0;
    for (std::int32_t y = r.top; y < r.bottom; ++y) {
        for (std::int32_t x = r.left; x < r.right; ++x) {
            if (bild.pixelColor(x, y) != farbe) ++n;
        }
    }
    return n;
}

}  // namespace korvintal::test
