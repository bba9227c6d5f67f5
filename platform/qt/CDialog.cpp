/*
 * Builds a dialog's Qt widgets from a template, wraps those with a usable id in CWnd types and
 * turns Qt signals into handler calls. DoModal and Create build the controls first and then call
 * OnInitDialog, which fills them through UpdateData. Most signals go from Verbinde to Melde, which
 * looks up the handler by id and kind only at that moment, so handlers may be registered before
 * the controls exist. Esc and the close box arrive at OnCancel, and EndDialog closes according to
 * modal_. The wrappers refer to widgets below flaeche_, so the map is emptied before that widget
 * is deleted.
 */
#include "platform/qt/CDialog.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QWindow>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QCheckBox>
#include <QRadioButton>
#include <QTreeWidget>

#include <cmath>

#include "platform/qt/Befehlskennungen.h"
#include "platform/qt/CButton.h"
#include "platform/qt/CComboBox.h"
#include "platform/qt/CDataExchange.h"
#include "platform/qt/CEdit.h"
#include "platform/qt/CListBox.h"
#include "platform/qt/CProgressCtrl.h"
#include "platform/qt/CStatic.h"
#include "platform/qt/CWinApp.h"
#include "platform/qt/Fehlergrenze.h"
#include "platform/qt/ModalerAbschnitt.h"
#include "platform/qt/Zeichenketten.h"

namespace korvintal {

namespace {
// Name of the Qt property that holds the control id on each registered widget; eventFilter reads
// it to find out who lost the focus.
const char* const kId = "korvintalSteuerelement";

// Takes the shortcut marks out of a text. A doubled ampersand is parked as the character 1 so that
// removing the single ones spares it: "Laden && &Ende" becomes "Laden & Ende". Button texts do not
// pass through here, since Qt makes shortcuts of their marks.
QString OhneKuerzel(const std::string& text) {
    QString t = ZuQString(text);
    t.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    t.remove(QLatin1Char('&'));
    t.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    return t;
}
}  // namespace

// Only the title is taken from the template here; its controls come with DoModal or Create, so
// GetDlgItem does not find them earlier.
CDialog::CDialog(const Dialogvorlage* vorlage, QWidget* eltern)
    : QDialog(eltern), vorlage_(vorlage) {
    if (vorlage_ != nullptr) setWindowTitle(ZuQString(vorlage_->titel));
}

// The wrappers go while the Qt widgets still exist; the QWidget base destructor deletes the child
// widgets later.
CDialog::~CDialog() { steuerelemente_.clear(); }

void CDialog::BaueSteuerelemente() {
    // Without a template, controls that were registered by other means stay untouched.
    if (vorlage_ == nullptr) return;
    // Each showing builds the controls afresh from the template, as a new window would.
    steuerelemente_.clear();
    // The keys are tree items that are deleted with flaeche_; a new item at the same address must
    // not inherit an old label.
    alteBeschriftung_.clear();
    delete flaeche_;
    flaeche_ = new QWidget(this);
    const QFontMetrics metrik(font());
    // Template measures are quarters of the average character width and eighths of the font
    // height. With a width of 7 and a height of 20, bx is 1.75 and by is 2.5, so a control of 50
    // by 14 becomes 88 by 35 pixels (87.5 is rounded up).
    const double bx = metrik.averageCharWidth() / 4.0;
    const double by = metrik.height() / 8.0;
    auto px = [](double v) { return static_cast<int>(std::lround(v)); };
    setFixedSize(px(vorlage_->breite * bx), px(vorlage_->hoehe * by));
    flaeche_->setGeometry(0, 0, width(), height());
    QButtonGroup* gruppe = nullptr;
    std::vector<QGroupBox*> rahmen;
    for (const korvintal::Steuerelement& e : vorlage_->elemente) {
        QWidget* w = nullptr;
        switch (e.art) {
            case Steuerelementart::Text: {
                auto* l = new QLabel(OhneKuerzel(e.text), flaeche_);
                // Otherwise Qt would guess the format and could read a text with angle brackets as
                // rich text.
                l->setTextFormat(Qt::PlainText);
                l->setWordWrap(true);
                l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
                w = l;
                break;
            }
            case Steuerelementart::Eingabe:
                if ((e.stil & ES_MULTILINE) != 0)
                    w = new QPlainTextEdit(flaeche_);
                else
                    w = new QLineEdit(flaeche_);
                break;
            case Steuerelementart::Knopf: w = new QPushButton(ZuQString(e.text), flaeche_); break;
            case Steuerelementart::Kontrollkaestchen: w = new QCheckBox(ZuQString(e.text), flaeche_); break;
            case Steuerelementart::Optionsfeld: {
                auto* r = new QRadioButton(ZuQString(e.text), flaeche_);
                // All option buttons share the parent flaeche_, so Qt's automatic exclusion would
                // join them into one single group; the QButtonGroup objects separate them instead.
                r->setAutoExclusive(false);
                if (gruppe == nullptr || (e.stil & WS_GROUP) != 0) gruppe = new QButtonGroup(flaeche_);
                gruppe->addButton(r);
                w = r;
                break;
            }
            case Steuerelementart::Gruppenrahmen: {
                auto* g = new QGroupBox(OhneKuerzel(e.text), flaeche_);
                rahmen.push_back(g);
                w = g;
                break;
            }
            case Steuerelementart::Kombinationsfeld: w = new QComboBox(flaeche_); break;
            case Steuerelementart::Listenfeld: w = new QListWidget(flaeche_); break;
            case Steuerelementart::Baum: w = new QTreeWidget(flaeche_); break;
            case Steuerelementart::Fortschritt: w = new QProgressBar(flaeche_); break;
            case Steuerelementart::Symbol: {
                auto* l = new QLabel(flaeche_);
                l->setPixmap(windowIcon().pixmap(32, 32));
                w = l;
                break;
            }
        }
        // Any other control ends the run of option buttons. Two options, a text and another option
        // thus give two groups, even without WS_GROUP.
        if (e.art != Steuerelementart::Optionsfeld) gruppe = nullptr;
        int hoehe = px(e.hoehe * by);
        // The height in the template is ignored for combo boxes; in Windows templates it includes
        // the opened list, while Qt expects the closed field.
        if (e.art == Steuerelementart::Kombinationsfeld) hoehe = w->sizeHint().height();
        w->setGeometry(px(e.x * bx), px(e.y * by), px(e.breite * bx), hoehe);
        if ((e.stil & WS_DISABLED) != 0) w->setEnabled(false);
        // The casts restrict this bit to edit controls, because other kinds of control may use the
        // same bit for something else.
        if ((e.stil & ES_READONLY) != 0) {
            if (auto* z = qobject_cast<QLineEdit*>(w)) z->setReadOnly(true);
            if (auto* m = qobject_cast<QPlainTextEdit*>(w)) m->setReadOnly(true);
        }
        // Controls with id 0 or 0xFFFF are visible but get no wrapper: GetDlgItem does not find
        // them and they report nothing.
        if (e.id != 0 && e.id != 0xFFFF) Registriere(e.id, w, e.stil);
    }
    // Group boxes are frames behind the controls, not their parents.
    for (QGroupBox* g : rahmen) g->lower();
    // Needed when the dialog is already visible, as Qt leaves children added later hidden until
    // they are shown.
    flaeche_->show();
}

// Chooses the wrapper by the widget's Qt class; a class without a match, such as a group box, gets
// a plain CWnd. The map owns the wrapper, so the returned pointer is valid only until the controls
// are rebuilt or destroyed. Registering an id again replaces its wrapper and invalidates the
// earlier pointer.
CWnd* CDialog::Registriere(std::uint32_t id, QWidget* widget, std::uint32_t stil) {
    std::unique_ptr<CWnd> wrapper;
    if (auto* z = qobject_cast<QLineEdit*>(widget))
        wrapper = std::make_unique<CEdit>(z, id);
    else if (auto* m = qobject_cast<QPlainTextEdit*>(widget))
        wrapper = std::make_unique<CEdit>(m, id);
    else if (auto* c = qobject_cast<QComboBox*>(widget))
        wrapper = std::make_unique<CComboBox>(c, id, (stil & CBS_SORT) != 0);
    else if (auto* l = qobject_cast<QListWidget*>(widget))
        wrapper = std::make_unique<CListBox>(l, id, (stil & LBS_SORT) != 0);
    else if (auto* t = qobject_cast<QTreeWidget*>(widget))
        wrapper = std::make_unique<CTreeCtrl>(t, id, (stil & TVS_EDITLABELS) != 0);
    else if (auto* p = qobject_cast<QProgressBar*>(widget))
        wrapper = std::make_unique<CProgressCtrl>(p, id);
    else if (auto* b = qobject_cast<QAbstractButton*>(widget))
        wrapper = std::make_unique<CButton>(b, id);
    else if (qobject_cast<QLabel*>(widget) != nullptr)
        wrapper = std::make_unique<CStatic>(widget, id);
    else
        wrapper = std::make_unique<CWnd>(widget, id);
    if (auto* knopf = qobject_cast<QPushButton*>(widget)) {
        // Enter presses the template's default button only, never the focused one.
        knopf->setAutoDefault(false);
        // keyPressEvent searches for this flag when Enter is pressed.
        knopf->setDefault((stil & BS_DEFPUSHBUTTON) != 0);
    }
    widget->setObjectName(QStringLiteral("id%1").arg(id));
    widget->setProperty(kId, QVariant::fromValue<quint32>(id));
    widget->installEventFilter(this);
    CWnd* roh = wrapper.get();
    steuerelemente_[id] = std::move(wrapper);
    Verbinde(id, roh);
    return roh;
}

// Connects the signals that suit the widget's class. The lambdas hold the id instead of the
// handler, so a handler set or replaced later takes effect without a new connection.
void CDialog::Verbinde(std::uint32_t id, CWnd* steuerelement) {
    QWidget* w = steuerelement->Widget();
    if (auto* b = qobject_cast<QAbstractButton*>(w)) {
        // Clicks on IDOK and IDCANCEL go straight to OnOK and OnCancel; a handler registered for
        // these ids with OnBnClicked is not consulted.
        QObject::connect(b, &QAbstractButton::clicked, this, [this, id] {
            if (id == static_cast<std::uint32_t>(IDOK))
                MitFehlergrenze([this] { OnOK(); });
            else if (id == static_cast<std::uint32_t>(IDCANCEL))
                MitFehlergrenze([this] { OnCancel(); });
            else
                Melde(id, Meldung::Klick);
        });
    } else if (auto* c = qobject_cast<QComboBox*>(w)) {
        // Qt emits activated only for a choice by the user, so setting the index from the program
        // does not call the handler.
        QObject::connect(c, &QComboBox::activated, this, [this, id](int) { Melde(id, Meldung::Auswahl); });
    } else if (auto* l = qobject_cast<QListWidget*>(w)) {
        QObject::connect(l, &QListWidget::itemSelectionChanged, this, [this, id] { Melde(id, Meldung::Auswahl); });
        QObject::connect(l, &QListWidget::itemDoubleClicked, this, [this, id] { Melde(id, Meldung::Doppelklick); });
    } else if (auto* z = qobject_cast<QLineEdit*>(w)) {
        // Unlike activated, textChanged also follows a text set by the program, so a handler may
        // run while values are being loaded.
        QObject::connect(z, &QLineEdit::textChanged, this, [this, id] { Melde(id, Meldung::Aenderung); });
    } else if (auto* m = qobject_cast<QPlainTextEdit*>(w)) {
        QObject::connect(m, &QPlainTextEdit::textChanged, this, [this, id] { Melde(id, Meldung::Aenderung); });
    } else if (auto* t = qobject_cast<QTreeWidget*>(w)) {
        QObject::connect(t, &QTreeWidget::currentItemChanged, this,
                         [this, id](QTreeWidgetItem* neu, QTreeWidgetItem* alt) {
                             // Remembers the label before any editing, even without a selection
                             // handler, so that a refused edit can be undone. neu is null when no
                             // item is current any more.
                             if (neu != nullptr) alteBeschriftung_[neu] = neu->text(0);
                             auto it = baumAuswahl_.find(id);
                             if (it == baumAuswahl_.end()) return;
                             auto handler = it->second;
                             MitFehlergrenze([&] { handler(neu, alt); });
                         });
        // Qt reports an edited label only after the item has changed, so a refusal has to put the
        // old text back. If "Haus" became current and is edited to "Hof", a handler returning
        // false restores "Haus"; returning true makes "Hof" the text to restore next time. Without
        // a handler every change is accepted.
        QObject::connect(t, &QTreeWidget::itemChanged, this, [this, id, t](QTreeWidgetItem* item, int) {
            auto it = beschriftung_.find(id);
            const QString neu = item->text(0);
            bool annehmen = true;
            if (it != beschriftung_.end()) {
                auto handler = it->second;
                // A handler that fails counts as a refusal.
                if (!MitFehlergrenze([&] { annehmen = handler(item, ZuUtf8(neu)); })) annehmen = false;
            }
            if (annehmen) {
                alteBeschriftung_[item] = neu;
            } else if (auto alt = alteBeschriftung_.find(item); alt != alteBeschriftung_.end()) {
                // Without the blocker, setText would emit itemChanged again and ask the handler
                // about the restored text. An item with no remembered label keeps the new one.
                const QSignalBlocker sperre(t);
                item->setText(0, alt->second);
            }
        });
    }
}

// Reports the loss of focus for widgets that carry an id. The event is then passed on to the base
// class, so the widget still handles it itself.
bool CDialog::eventFilter(QObject* ziel, QEvent* ereignis) {
    if (ereignis->type() == QEvent::FocusOut) {
        const QVariant id = ziel->property(kId);
        if (id.isValid()) Melde(id.toUInt(), Meldung::FokusWeg);
    }
    return QDialog::eventFilter(ziel, ereignis);
}

void CDialog::Melde(std::uint32_t id, Meldung art) {
    auto it = meldungen_.find({id, art});
    if (it == meldungen_.end()) return;
    // The copy stays valid even if the handler registers another one for the same id and kind
    // while it runs.
    auto handler = it->second;
    MitFehlergrenze(handler);
}

// One handler is kept per id and kind, and a later registration replaces the earlier one. List and
// combo boxes share the kind Auswahl, edit and combo boxes the kind FokusWeg. Rebuilding the
// controls leaves the table intact, so registering once is enough.
void CDialog::OnBnClicked(std::uint32_t id, std::function<void()> h) { meldungen_[{id, Meldung::Klick}] = std::move(h); }
void CDialog::OnCbnSelchange(std::uint32_t id, std::function<void()> h) { meldungen_[{id, Meldung::Auswahl}] = std::move(h); }
void CDialog::OnLbnSelchange(std::uint32_t id, std::function<void()> h) { meldungen_[{id, Meldung::Auswahl}] = std::move(h); }
void CDialog::OnLbnDblclk(std::uint32_t id, std::function<void()> h) { meldungen_[{id, Meldung::Doppelklick}] = std::move(h); }
void CDialog::OnEnChange(std::uint32_t id, std::function<void()> h) { meldungen_[{id, Meldung::Aenderung}] = std::move(h); }
void CDialog::OnEnKillfocus(std::uint32_t id, std::function<void()> h) { meldungen_[{id, Meldung::FokusWeg}] = std::move(h); }
void CDialog::OnCbnKillfocus(std::uint32_t id, std::function<void()> h) { meldungen_[{id, Meldung::FokusWeg}] = std::move(h); }
// Tree handlers take arguments and therefore live in maps of their own, outside Melde.
void CDialog::OnTvnSelchanged(std::uint32_t id, std::function<void(HTREEITEM, HTREEITEM)> h) { baumAuswahl_[id] = std::move(h); }
void CDialog::OnTvnEndlabeledit(std::uint32_t id, std::function<bool(HTREEITEM, const std::string&)> h) {
    beschriftung_[id] = std::move(h);
}

// Runs the dialog until EndDialog and returns its result. The controls must exist before
// OnInitDialog, which loads values into them; if that call fails, the dialog is not shown and the
// result is IDCANCEL.
int CDialog::DoModal() {
    modal_ = true;
    BaueSteuerelemente();
    setResult(IDCANCEL);
    bool init = true;
    if (!MitFehlergrenze([&] { init = OnInitDialog(); })) {
        modal_ = false;
        return IDCANCEL;
    }
    (void)init;
    // Over the main window only while it runs: a Qt parent would delete the dialog with
    // the window, under the feet of its C++ owner.
    const bool leihen = parentWidget() == nullptr && AfxGetMainWnd() != nullptr;
    // The flags must be passed along: setParent without them clears the window type and would
    // embed the dialog in the main window as a child.
    if (leihen) setParent(AfxGetMainWnd(), windowFlags());
    int ergebnis = IDCANCEL;
    {
        // The block ends the modal section as soon as exec returns, before the parent is taken
        // away again.
        ModalerAbschnitt modal;
        ergebnis = exec();
    }
    if (leihen) setParent(nullptr, windowFlags());
    modal_ = false;
    return ergebnis;
}

// Prepares a modeless dialog without showing it; ShowWindow does that. With modal_ false,
// EndDialog will merely hide it.
bool CDialog::Create() {
    modal_ = false;
    BaueSteuerelemente();
    // Owned by its C++ owner, but placed over the main window and closed with the program.
    if (parentWidget() == nullptr && AfxGetMainWnd() != nullptr) {
        // Forces the native window into being; before that windowHandle may return null and there
        // would be nothing to attach.
        winId();
        if (QWindow* fenster = windowHandle()) fenster->setTransientParent(AfxGetMainWnd()->windowHandle());
    }
    bool init = false;
    return MitFehlergrenze([&] { init = OnInitDialog(); });
}

bool CDialog::OnInitDialog() {
    // An override that prepares member values must set them before calling this, or the controls
    // show the former ones.
    UpdateData(false);
    return true;
}

void CDialog::OnOK() {
    // A refused value keeps the dialog open, with the focus on the control concerned.
    if (UpdateData(true)) EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

void CDialog::OnClose() { OnCancel(); }

void CDialog::closeEvent(QCloseEvent* ereignis) {
    // The dialog's handler decides; it closes through EndDialog.
    ereignis->ignore();
    MitFehlergrenze([this] { OnClose(); });
}

// The base exchanges nothing; derived dialogs list their DDX and DDV calls here, and the same list
// serves both directions.
void CDialog::DoDataExchange(CDataExchange*) {}

// Returns false when a value was refused. Values exchanged before the refusal stay in the members,
// as nothing is rolled back. Other exceptions pass through to the caller.
bool CDialog::UpdateData(bool speichern) {
    CDataExchange dx(this, speichern);
    try {
        DoDataExchange(&dx);
    } catch (const CDataExchange::Abbruch&) {
        // If no control was prepared, the id is 0 and normally no control is found, so the focus
        // stays where it is.
        if (CWnd* letztes = GetDlgItem(dx.LetztesSteuerelement())) letztes->SetFocus();
        return false;
    }
    return true;
}

void CDialog::EndDialog(int ergebnis) {
    if (modal_) {
        // done ends the event loop of exec, which then returns this result to DoModal.
        done(ergebnis);
    } else {
        // No loop is waiting here; the controls and their contents survive, and the dialog can be
        // shown again.
        setResult(ergebnis);
        hide();
    }
}

void CDialog::ShowWindow(int befehl) {
    if (befehl == SW_HIDE)
        hide();
    else
        show();
}

void CDialog::DestroyWindow() {
    hide();
    if (vorlage_ != nullptr) {
        steuerelemente_.clear();
        delete flaeche_;
        // The next BaueSteuerelemente deletes flaeche_ again, which is harmless only for a null
        // pointer.
        flaeche_ = nullptr;
    }
}

void CDialog::keyPressEvent(QKeyEvent* ereignis) {
    const bool eingabe = ereignis->key() == Qt::Key_Return || ereignis->key() == Qt::Key_Enter;
    // The Enter key of the number pad carries KeypadModifier and must count as plain Enter; with
    // Shift, Ctrl or Alt the key goes to Qt. An editable multi-line field uses Enter for a new
    // line itself.
    if (!eingabe || (ereignis->modifiers() & ~Qt::KeypadModifier) != 0) {
        QDialog::keyPressEvent(ereignis);
        return;
    }
    // Enter presses the default button; a dialog without one takes Enter as OK.
    for (const auto& [id, steuerelement] : steuerelemente_) {
        auto* knopf = qobject_cast<QPushButton*>(steuerelement->Widget());
        if (knopf != nullptr && knopf->isDefault()) {
            // A disabled or hidden default button swallows Enter, so OnOK is not called in its
            // place. click emits the same signal as the mouse and takes the path set up in
            // Verbinde.
            if (knopf->isEnabled() && knopf->isVisible()) knopf->click();
            return;
        }
    }
    MitFehlergrenze([this] { OnOK(); });
}

void CDialog::reject() {
    // Esc and the close box are Cancel; OnCancel decides whether the dialog closes.
    MitFehlergrenze([this] { OnCancel(); });
}

// Returns null for an unknown id; the text and check functions below then do nothing or return an
// empty value. The wrapper remains owned by the dialog.
CWnd* CDialog::GetDlgItem(std::uint32_t id) const {
    auto it = steuerelemente_.find(id);
    return it == steuerelemente_.end() ? nullptr : it->second.get();
}

void CDialog::SetDlgItemText(std::uint32_t id, const std::string& text) {
    if (CWnd* w = GetDlgItem(id)) w->SetWindowText(text);
}

std::string CDialog::GetDlgItemText(std::uint32_t id) const {
    const CWnd* w = GetDlgItem(id);
    return w != nullptr ? w->GetWindowText() : std::string();
}

void CDialog::CheckDlgButton(std::uint32_t id, int zustand) {
    if (auto* b = Steuerelement<CButton>(id)) b->SetCheck(zustand);
}

int CDialog::IsDlgButtonChecked(std::uint32_t id) const {
    const auto* b = Steuerelement<CButton>(id);
    // A missing button reads as unchecked, and DDX_Check then stores that in the member.
    return b != nullptr ? b->GetCheck() : BST_UNCHECKED;
}

void CDialog::GotoDlgCtrl(CWnd* steuerelement) {
    if (steuerelement != nullptr) steuerelement->SetFocus();
}

}  // namespace korvintal
