#pragma once

#include <QDialog>
#include <QList>
#include <QPointer>
#include <QString>
#include <functional>
#include <optional>

class TMEditor;

class QAbstractButton;
class QLineEdit;
class QSettings;
class TMStatusButton;
class TMStatusButtonBar;

// Root of every window of the shared modules: dialogs, edit windows, list windows and panels embedded in
// another window. It keeps the window's placement per user, moves values between controls and data through
// one protocol (`AkceptujKontrolke` takes a control's value, `DostosujKontrolke` shows the data in it),
// routes the dialog keys to the status-button bar and forwards per-control work to embedded sub-windows.
//
// Errors of the control protocol are exceptions; the handlers bound to the controls show them and leave the
// window open, since an exception must not cross the event loop.
class TFmQORWDBase : public QDialog
{
public:
    explicit TFmQORWDBase(QWidget* owner = nullptr);
    ~TFmQORWDBase() override;

    // Whether the window may be scaled when the database package scales windows; it never does here, as Qt
    // maps a window's logical pixels to the screen itself.
    virtual bool CzySkalowac() { return true; }
    virtual void UstawStanKontrolek();
    virtual void ObsluzWyjscieZSiatki(bool& mozna, QWidget* siatka, bool naprzod);
    virtual bool ObsluzPrzejscie(QWidget* kontrolka, bool naprzod);
    virtual void AkceptujWszystkieKontrolki();
    virtual void DostosujWszystkieKontrolki();
    // Hooks after the placement was read or written; `klucz` is the full group below the per-user root.
    virtual void WczytajWlasneUstawienia(QSettings& rejestr, const QString& klucz);
    virtual void ZapiszWlasneUstawienia(QSettings& rejestr, const QString& klucz);
    virtual void PodajTekstKontrolki(QString& tekst, QWidget* kontrolka, bool doWyswietlenia);
    // Raises when the control holds a value the data does not accept.
    virtual void AkceptujKontrolke(QWidget* kontrolka);
    virtual void ObsluzEnter(QWidget* kontrolka, bool& przejdzDalej, bool ctrl);
    virtual void DostosujKontrolke(QWidget* kontrolka);
    virtual void ModyfikujPrzyciski(TMStatusButtonBar* bar);
    virtual bool ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone, bool akcjaDozwolona);

    // Placement under the per-user key (for example "Okna\Progress") and the caller's integers; true when a
    // placement was stored. Without a stored placement the window is centred on the screen.
    bool WczytajUstawienia(const QString& klucz, QList<int>* lista = nullptr);
    // A stored whole number (what the registry kept as a DWORD); nullopt when missing or not a number.
    static std::optional<int> LiczbaZRejestru(const QSettings& rejestr, const QString& nazwa);
    void ZapiszUstawienia(const QString& klucz, const QList<int>* lista = nullptr);

    void PokazKontrolke(QWidget* kontrolka);
    void PrzejdzDoKontrolki(bool naprzod);
    // Clicks a tool button from code as the user would; false for a missing or disabled button, or one on a
    // page whose tab is hidden, else whether the button's "Tag" property is not zero.
    bool KliknijPrzycisk(QAbstractButton* przycisk);
    // Takes the active control's value and shows it again, whatever it shows: what a save takes.
    void ZatwierdzAktywnaKontrolke();
    // The same as a move to another field leaves the control (the next- and previous-field commands,
    // Enter): a field that shows the text it showed as it took the focus takes nothing, as when it is left
    // by a click or Tab.
    void ZatwierdzPrzyPrzejsciu();
    // Whether leaving the control takes its value: a drop list's choice always, a field only when something
    // was typed into it or its own rule fills it when left empty.
    bool CzyPrzyjmowac(QWidget* kontrolka);
    TFmQORWDBase* ZnajdzPodformularz(QWidget* kontrolka);
    QWidget* PodajAktywnaKontrolke() const;
    // Moves the focus to the page's first control in tab order that can take it; false, moving nothing, when
    // there is no page or the focus is on it already.
    bool PokazPierwszaKontrolkeStrony(QWidget* strona);
    bool CzyTrwaSkalowanie() const { return TrwaSkalowanie; }
    // Whether the user may resize the window: only such a window keeps its size and maximised state.
    bool CzyRozciagalne() const { return FRozciagalne; }

    // The handler of the controls' change, exit and click events: takes the control's value and shows the
    // data again; an invalid value is shown, the stored value comes back and the control keeps the focus.
    // A field left showing the text it showed (a page or a window looked at, nothing typed) takes nothing.
    void ZmianaKontrolki(QObject* sender);
    // Whether leaving the field takes it though nothing was typed into it: a field whose own rule fills it
    // when it is left empty. None by default.
    virtual bool CzyPustePoleWypelniane(QWidget* kontrolka) { return false; }
    // Whether the field shows another text than it showed as it took the focus (or as it was last taken):
    // something was typed into it and not typed back. Any other control, or a field the focus has not
    // reached, counts as changed.
    bool CzyWpisanoDoPola(QWidget* kontrolka) const;
    // The edit a control types into: itself, or an editable drop list's.
    static QLineEdit* PoleTekstowe(QWidget* kontrolka);
    // Binds `ZmianaKontrolki` to the event by which a control of this kind reports a new value.
    void PowiazZmiane(QWidget* kontrolka);
    // A value editor of this window: its texts come from `PodajTekstKontrolki`, its new text goes through
    // `ZmianaKontrolki`.
    void PowiazEdytor(TMEditor* edytor);
    // Only the texts, for an editor whose new text the window takes another way.
    void PowiazTekstyEdytora(TMEditor* edytor);

protected:
    // Windows with a fixed border call this when they are built.
    void UstawRamkeStala();
    // A window whose base has a fixed border, but whose own form lets the user resize it, calls this.
    void UstawRamkeZmienna();
    // The dialog keys (arrows, Tab, F2 to F10) before the focused control sees them; true when consumed.
    virtual bool ObsluzKlawiszDialogowy(QKeyEvent* klawisz);
    // Shows an error raised inside an event of this window; the window stays open.
    void PokazBlad(const std::exception& blad);
    // A click on the button runs the action as the window's events do: an error shows and the window stays
    // open; the controls then follow the new state.
    void PowiazPrzycisk(QAbstractButton* przycisk, std::function<void()> obsluga);
    template <class T> void PowiazPrzycisk(QAbstractButton* przycisk, void (T::*obsluga)())
    {
        PowiazPrzycisk(przycisk, [this, obsluga] { (static_cast<T*>(this)->*obsluga)(); });
    }
    // Every control of the window in tab order, those of nested containers and sub-windows included.
    QList<QWidget*> KontrolkiWKolejnosci() const;
    // Direct embedded sub-windows, visible, in tab order.
    QList<TFmQORWDBase*> Podformularze() const;
    TFmQORWDBase* Gospodarz() const;

    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;
    void keyPressEvent(QKeyEvent* klawisz) override;
    void changeEvent(QEvent* zdarzenie) override;

    bool AktualizacjaKontrolek = false;
    bool AkceptacjaWszystkich = false;
    bool TrwaSkalowanie = false;

private:
    static void ZatwierdzDate(QWidget* kontrolka);
    // Notes the field that takes the focus and the text it shows then: what was typed is told from what was
    // shown. The focus gone to another window comes back to the same field, so what was typed before stays
    // typed.
    void ZapamietajPole(QWidget* kontrolka);
    // The field was taken: what it shows now is the record's.
    void ZapamietajTekstPola(QWidget* kontrolka);

    bool FRozciagalne = true;
    QMetaObject::Connection FZmianaFokusu;
    QPointer<QWidget> FPole;
    QString FTekstPola;
};
