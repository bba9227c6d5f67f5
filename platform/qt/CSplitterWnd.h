#pragma once

#include <QPointer>
#include <QToolButton>
#include <QWidget>

#include <cstdint>
#include <vector>

#include "platform/qt/CCreateContext.h"
#include "platform/qt/CSize.h"
#include "platform/qt/CView.h"

class QSplitter;

namespace korvintal {


/// A dynamic splitter: it starts with one view and grows up to its maximum of rows and
/// columns (2 x 2) when the planner splits it; a pane dragged below the minimum size
/// goes again. Every pane is a view of the same class on the same document, each with
/// its own scroll bars.
class CSplitterWnd : public QWidget {
public:
    /// A splitter without panes; Create makes the first one.
    CSplitterWnd();
    ~CSplitterWnd() override;

    /// Creates the splitter in eltern with one pane made from the context.
    bool Create(QWidget* eltern, int maxZeilen, int maxSpalten, CSize minPane, CCreateContext* kontext,
                std::uint32_t stil = 0, std::uint32_t id = 0);

    /// The rows of panes now shown.
    int GetRowCount() const { return static_cast<int>(panes_.size()); }
    /// The columns of panes now shown.
    int GetColumnCount() const { return panes_.empty() ? 0 : static_cast<int>(panes_.front().size()); }
    /// The most rows the splitter grows to.
    int GetMaxRowCount() const { return maxZeilen_; }
    /// The most columns the splitter grows to.
    int GetMaxColumnCount() const { return maxSpalten_; }
    /// The view in the pane; null outside the grid.
    CView* GetPane(int zeile, int spalte) const;

    /// Adds a second row; the first keeps oben pixels (-1: half). False at the maximum.
    bool SplitRow(int oben = -1);
    /// Adds a second column; the first keeps links pixels (-1: half).
    bool SplitColumn(int links = -1);
    /// Removes a row of panes with their views; the last row stays.
    void DeleteRow(int zeile);
    /// Removes a column of panes with their views; the last column stays.
    void DeleteColumn(int spalte);
    /// Splits to the whole grid ("&Teilen").
    void DoKeyboardSplit();
    /// Gives the focus to the next (or previous) pane.
    void ActivateNext(bool rueckwaerts = false);

private:
    CView* NeueAnsicht(QSplitter* zeile);
    void VerbindeZeile(QSplitter* zeile);
    void PruefeMindestgroesse();
    void AktualisiereTeilknoepfe();

    QSplitter* zeilen_ = nullptr;
    std::vector<QSplitter*> zeilenSplitter_;
    std::vector<std::vector<QPointer<CView>>> panes_;
    CCreateContext kontext_;
    int maxZeilen_ = 2;
    int maxSpalten_ = 2;
    CSize minPane_{10, 10};
    QPointer<QToolButton> zeilenKnopf_;
    QPointer<QToolButton> spaltenKnopf_;
    bool imUmbau_ = false;
};

}  // namespace korvintal
