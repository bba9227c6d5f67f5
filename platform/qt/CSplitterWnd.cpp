/*
 * Builds a grid of views from nested Qt splitters: a vertical one holds the rows, and each row is
 * a horizontal one holding that row's views. panes_ mirrors this as rows of view pointers and must
 * stay in step with zeilenSplitter_, index by index. Create makes the first pane and keeps the
 * context from which SplitRow and SplitColumn make further views. Moving a divider aligns the
 * columns and schedules a size check, which may remove a row or column. Splits and removals end by
 * refreshing the split boxes.
 */
#include "platform/qt/CSplitterWnd.h"

#include <QApplication>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QSplitter>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

#include "platform/qt/CDocument.h"
#include "platform/qt/CMDIChildWnd.h"
#include "platform/qt/CView.h"
#include "platform/qt/Fehlergrenze.h"

namespace korvintal {

CSplitterWnd::CSplitterWnd() = default;

CSplitterWnd::~CSplitterWnd() {
    // Views leave through PostNcDestroy, as when a pane is removed.
    for (auto& zeile : panes_)
        for (const QPointer<CView>& v : zeile)
            if (!v.isNull()) v->PostNcDestroy();
    panes_.clear();
}

bool CSplitterWnd::Create(QWidget* eltern, int maxZeilen, int maxSpalten, CSize minPane, CCreateContext* kontext,
                          std::uint32_t, std::uint32_t) {
    // Both maxima must be at least 1; values above 2 are accepted but cut to 2 below.
    if (kontext == nullptr || !kontext->m_pNewViewClass || maxZeilen < 1 || maxSpalten < 1) return false;
    // In a child frame the splitter is the frame's whole client area.
    if (auto* rahmen = qobject_cast<QMdiSubWindow*>(eltern))
        rahmen->setWidget(this);
    else
        setParent(eltern);
    // Copied because later splits make views from it, long after the caller's context may be gone.
    kontext_ = *kontext;
    maxZeilen_ = std::min(maxZeilen, 2);
    maxSpalten_ = std::min(maxSpalten, 2);
    minPane_ = minPane;
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    zeilen_ = new QSplitter(Qt::Vertical, this);
    zeilen_->setChildrenCollapsible(true);
    layout->addWidget(zeilen_);
    QObject::connect(zeilen_, &QSplitter::splitterMoved, this, [this] { PruefeMindestgroesse(); });

    auto* zeile = new QSplitter(Qt::Horizontal, zeilen_);
    zeilenSplitter_.push_back(zeile);
    VerbindeZeile(zeile);
    CView* erste = NeueAnsicht(zeile);
    if (erste == nullptr) return false;
    panes_.push_back({QPointer<CView>(erste)});

    AktualisiereTeilknoepfe();
    return true;
}

// Does not call OnInitialUpdate. The split methods do that for their new views, while the first
// pane of a new frame gets it from CMultiDocTemplate::InitialUpdateFrame.
CView* CSplitterWnd::NeueAnsicht(QSplitter* zeile) {
    CView* view = CMDIChildWnd::CreateView(&kontext_, zeile);
    if (view == nullptr) return nullptr;
    // Panes may be dragged small; below the minimum pane size they go (PruefeMindestgroesse).
    view->setMinimumSize(1, 1);
    zeile->addWidget(view);
    return view;
}

// Also null when the view in that place has already been destroyed, since the grid holds
// QPointers.
CView* CSplitterWnd::GetPane(int zeile, int spalte) const {
    if (zeile < 0 || spalte < 0 || zeile >= GetRowCount() || spalte >= GetColumnCount()) return nullptr;
    return panes_[static_cast<std::size_t>(zeile)][static_cast<std::size_t>(spalte)].data();
}

bool CSplitterWnd::SplitRow(int oben) {
    if (GetRowCount() >= maxZeilen_ || panes_.empty()) return false;
    auto* zeile = new QSplitter(Qt::Horizontal, zeilen_);
    std::vector<QPointer<CView>> neue;
    for (int s = 0; s < GetColumnCount(); ++s) {
        CView* view = NeueAnsicht(zeile);
        if (view == nullptr) return false;
        neue.push_back(view);
        view->OnInitialUpdate();
    }
    zeilenSplitter_.push_back(zeile);
    panes_.push_back(neue);
    // The new row takes over the first row's column widths, so the vertical dividers line up from
    // the start.
    zeile->setSizes(zeilenSplitter_.front()->sizes());
    VerbindeZeile(zeile);
    const int hoehe = std::max(2, zeilen_->height());
    // With a height of 400, oben = -1 gives 200 and 200, oben = 150 gives 150 and 250, and oben =
    // 500 is cut to 400.
    const int erste = oben < 0 ? hoehe / 2 : std::clamp(oben, 0, hoehe);
    zeilen_->setSizes({erste, hoehe - erste});
    AktualisiereTeilknoepfe();
    return true;
}

bool CSplitterWnd::SplitColumn(int links) {
    if (GetColumnCount() >= maxSpalten_ || panes_.empty()) return false;
    // Every row gets a view, since the grid must stay rectangular: GetColumnCount looks at the
    // first row alone.
    for (std::size_t z = 0; z < panes_.size(); ++z) {
        CView* view = NeueAnsicht(zeilenSplitter_[z]);
        if (view == nullptr) return false;
        panes_[z].push_back(QPointer<CView>(view));
        view->OnInitialUpdate();
    }
    const int breite = std::max(2, zeilenSplitter_.front()->width());
    const int erste = links < 0 ? breite / 2 : std::clamp(links, 0, breite);
    for (QSplitter* zeile : zeilenSplitter_) zeile->setSizes({erste, breite - erste});
    AktualisiereTeilknoepfe();
    return true;
}

void CSplitterWnd::DeleteRow(int zeile) {
    if (GetRowCount() <= 1 || zeile < 0 || zeile >= GetRowCount()) return;
    const auto z = static_cast<std::size_t>(zeile);
    // The row leaves both lists before its views are destroyed, so code called from PostNcDestroy
    // already sees the smaller grid. The copy holds QPointers, which turn null if a view
    // disappears in the meantime.
    std::vector<QPointer<CView>> weg = panes_[z];
    QSplitter* splitter = zeilenSplitter_[z];
    panes_.erase(panes_.begin() + zeile);
    zeilenSplitter_.erase(zeilenSplitter_.begin() + zeile);
    for (const QPointer<CView>& v : weg)
        if (!v.isNull()) v->PostNcDestroy();
    // Comes after the views have left through PostNcDestroy; deleting the splitter first would
    // destroy them as its children.
    delete splitter;
    AktualisiereTeilknoepfe();
}

void CSplitterWnd::DeleteColumn(int spalte) {
    if (GetColumnCount() <= 1 || spalte < 0 || spalte >= GetColumnCount()) return;
    // The row splitters stay; each loses one view, taken out of the grid before it is destroyed.
    for (auto& zeile : panes_) {
        QPointer<CView> v = zeile[static_cast<std::size_t>(spalte)];
        zeile.erase(zeile.begin() + spalte);
        if (!v.isNull()) v->PostNcDestroy();
    }
    AktualisiereTeilknoepfe();
}

// The row comes first, so that SplitColumn then fills both rows. A direction already at its
// maximum is refused by its own method and left as it is.
void CSplitterWnd::DoKeyboardSplit() {
    SplitRow();
    SplitColumn();
}

void CSplitterWnd::ActivateNext(bool rueckwaerts) {
    std::vector<CView*> alle;
    for (auto& zeile : panes_)
        for (const QPointer<CView>& v : zeile)
            if (!v.isNull()) alle.push_back(v.data());
    if (alle.empty()) return;
    CView* aktiv = nullptr;
    if (CMDIChildWnd* rahmen = alle.front()->GetParentFrame()) aktiv = rahmen->GetActiveView();
    auto it = std::find(alle.begin(), alle.end(), aktiv);
    std::size_t i = it == alle.end() ? 0 : static_cast<std::size_t>(it - alle.begin());
    // Wraps around in reading order. With four panes, forward from 3 gives 0, and backward from 0
    // gives (0 + 4 - 1) % 4 = 3; adding the size first keeps the unsigned index from going below
    // zero. If no pane is active, counting starts at the first.
    i = rueckwaerts ? (i + alle.size() - 1) % alle.size() : (i + 1) % alle.size();
    if (CMDIChildWnd* rahmen = alle[i]->GetParentFrame())
        rahmen->SetActiveView(alle[i]);
    else
        alle[i]->SetFocus();
}

void CSplitterWnd::VerbindeZeile(QSplitter* zeile) {
    zeile->setMinimumSize(1, 1);
    zeile->setChildrenCollapsible(true);
    QObject::connect(zeile, &QSplitter::splitterMoved, this, [this, zeile] {
        // The columns of both rows stay in line with the row whose divider moved.
        const QList<int> breiten = zeile->sizes();
        // setSizes does not emit splitterMoved, so the rows do not set each other off in a loop.
        for (QSplitter* andere : zeilenSplitter_)
            if (andere != zeile) andere->setSizes(breiten);
        PruefeMindestgroesse();
    });
}

void CSplitterWnd::PruefeMindestgroesse() {
    if (imUmbau_) return;
    // A pane dragged below the minimum goes; the removal waits until the drag's event is over.
    QTimer::singleShot(0, this, [this] {
        MitFehlergrenze([this] {
            imUmbau_ = true;
            if (GetRowCount() > 1) {
                const QList<int> h = zeilen_->sizes();
                for (int z = 0; z < h.size() && GetRowCount() > 1; ++z)
                    if (h[z] < minPane_.cy) {
                        // The loop must stop here, because h no longer matches the rows after a
                        // removal. With a minimum of 10, heights of 395 and 5 remove row 1.
                        DeleteRow(z);
                        break;
                    }
            }
            if (GetColumnCount() > 1 && !zeilenSplitter_.empty()) {
                // The first row can stand for all, as the rows' columns are kept in line.
                const QList<int> b = zeilenSplitter_.front()->sizes();
                for (int s = 0; s < b.size() && GetColumnCount() > 1; ++s)
                    if (b[s] < minPane_.cx) {
                        DeleteColumn(s);
                        break;
                    }
            }
            imUmbau_ = false;
        });
    });
}

void CSplitterWnd::AktualisiereTeilknoepfe() {
    // The split boxes sit at the ends of the first pane's scroll bars; they go with that
    // pane's view and are made again on the next first pane.
    CView* erste = GetPane(0, 0);
    if (erste == nullptr) return;
    // The QPointer turns null when the button is destroyed along with its pane's view, which
    // triggers a new one here.
    if (zeilenKnopf_.isNull()) {
        zeilenKnopf_ = new QToolButton();
        zeilenKnopf_->setObjectName(QStringLiteral("zeilenTeilen"));
        zeilenKnopf_->setToolTip(QStringLiteral("Fenster waagerecht teilen"));
        zeilenKnopf_->setFixedHeight(6);
        erste->addScrollBarWidget(zeilenKnopf_, Qt::AlignTop);
        QObject::connect(zeilenKnopf_, &QToolButton::clicked, this,
                         [this] { MitFehlergrenze([this] { SplitRow(); }); });
    }
    if (spaltenKnopf_.isNull()) {
        spaltenKnopf_ = new QToolButton();
        spaltenKnopf_->setObjectName(QStringLiteral("spaltenTeilen"));
        spaltenKnopf_->setToolTip(QStringLiteral("Fenster senkrecht teilen"));
        spaltenKnopf_->setFixedWidth(6);
        erste->addScrollBarWidget(spaltenKnopf_, Qt::AlignLeft);
        QObject::connect(spaltenKnopf_, &QToolButton::clicked, this,
                         [this] { MitFehlergrenze([this] { SplitColumn(); }); });
    }
    // A box hides once its direction is at the maximum and shows again after a removal.
    zeilenKnopf_->setVisible(GetRowCount() < maxZeilen_);
    spaltenKnopf_->setVisible(GetColumnCount() < maxSpalten_);
}

}  // namespace korvintal
