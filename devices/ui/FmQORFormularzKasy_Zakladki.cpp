/*
 * Fills the tabs of the device window and carries out their commands: VAT-rate order, connection
 * test, driver actions, assortment totals and hidden payment forms. The grid handlers read and
 * write the device object from PodajKase directly, and an accepted edit ends with
 * UstawStanKontrolek. Commands first take in the typed values when the user may edit, because
 * CzyZapisane can only judge what has reached the device object. Rates are fetched in a printer
 * session opened and closed here, while tests and driver actions that call for it go out as orders
 * through WystawZlecenie.
 */
#include "config/DmQORWDWykazy.h"
#include "config/OperacjeSterownikow.h"
#include "config/QORSterownik.h"
#include "devices/DmQORKasa.h"
#include "devices/DmQORListaFormPlatnosciKASIX.h"
#include "devices/QOROknoUrzadzeniaSerKas.h"
#include "devices/WystawZleceniaSerKas.h"
#include "devices/ui/FmQORFormularzKasy.h"
#include "framework/QORStawkiVat.h"
#include "framework/StawkaVat.h"
#include "goods/DmQORListaAsortymentow.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MCustomDataSet.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/MacSetOfCoords.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/korvel/ui/MHeader.h"
#include "platform/korvel/ui/MTextGrid.h"
#include "platform/korvel/xTools.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>
#include <QToolButton>
#include <array>

using namespace Qt::StringLiterals;

namespace FmQORFormularzKasy_Zakladki_detail
{

const QString Sekcja = u"QorWyDok_FQorFmKs"_s;

QString Tekst(const char* id, const char* domyslny)
{
    return TMLgTools::GetString(Sekcja, QString::fromLatin1(id), QString::fromUtf8(domyslny));
}

} // namespace FmQORFormularzKasy_Zakladki_detail

namespace fkz = FmQORFormularzKasy_Zakladki_detail;

// --- VAT-rate order --------------------------------------------------------------------------------------

void TFmQORFormularzKasy::DostosujStawki()
{
    TDmQORKasa& kasa = PodajKase();
    const bool edycja = CzyMaPrawoEdycji();
    // Only kind 3 has a rate order; for other kinds the driver stays null, which gives a grid of
    // zero rows.
    TQORSterownik* s = kasa.PodajRodzaj() == 3 ? kasa.PodajSterownikUrzadzenia(true) : nullptr;
    const int wiersze = s != nullptr ? s->LiczbaStawek : 0;
    // Rates already set on the device join the pool in StawkiVat, from which GrStawkiGetDropList
    // builds its choices, so a rate in use can be picked for another row too.
    for (int i = 0; i < wiersze; ++i)
        if (kasa.CzyJestKolejnoscStawek(i))
            StawkiVat->DodajStawke(kasa.PodajStawkeKolejnosci(i));
    GrStawki->setEnabled(true);
    GrStawki->SetRowCount(wiersze);
    GrStawki->Repaint();
    // An editor left open would still hold text from before the refresh, so it is dropped without
    // being accepted.
    if (GrStawki->GetEditing())
        GrStawki->DiscardEditor();
    SbSciagnijStawki->setEnabled(edycja && kasa.PodajRodzaj() == 3);
}

void TFmQORFormularzKasy::GrStawkiGetText(int kolumna, int wiersz, QString& tekst)
{
    // Column 0 is the letter of the rate, counted from 'A' (65): row 0 gives A, row 6 gives G. The
    // other column shows the rate, or a "none" text where the row has no rate set.
    if (kolumna == 0)
        tekst = QChar(65 + wiersz);
    else
        tekst = PodajKase().CzyJestKolejnoscStawek(wiersz)
                    ? FormatujStawkeVat(PodajKase().PodajStawkeKolejnosci(wiersz), true)
                    : fkz::Tekst("Txt", "<brak>");
}

// Unlike GrStawkiGetText, a row without a rate gives an empty text here, so the editor opens blank
// instead of holding the "none" label.
void TFmQORFormularzKasy::GrStawkiGetEditText(int kolumna, int wiersz, QString& tekst)
{
    if (kolumna == 0)
        tekst = QChar(65 + wiersz);
    else
        tekst = PodajKase().CzyJestKolejnoscStawek(wiersz)
                    ? FormatujStawkeVat(PodajKase().PodajStawkeKolejnosci(wiersz), false)
                    : QString();
}

void TFmQORFormularzKasy::GrStawkiGetDropList(int kolumna, int, QStringList& lista)
{
    if (kolumna != 1)
        return;
    lista.clear();
    // The "none" entry comes first and is not part of StawkiVat, so pool index i stands at list
    // position i + 1.
    lista << fkz::Tekst("StringsAdd", "<brak>");
    for (int i = 0; i < StawkiVat->PodajLiczbe(); ++i)
        lista << FormatujStawkeVat(StawkiVat->PodajStawke(i), false);
}

// Turns the typed or picked text into a rate for the row. A text that is empty, or that the
// conversion refuses with an exception, clears the row's rate instead of reporting an error.
void TFmQORFormularzKasy::GrStawkiAcceptText(int kolumna, int wiersz, const QString& tekst)
{
    if (kolumna != 1 || !CzyMaPrawoEdycji())
        return;
    const bool ulamkowe = Wykazy->PodajParametr(59)->GetAsInteger() != 0;
    // The percent sign is optional: "23%" and "23" both reach the conversion as "23".
    QString bezProcentu = tekst;
    bezProcentu.remove(u'%');
    int stawka = 0;
    bool jest = false;
    try {
        stawka = ZamienTekstNaStawkeVat(bezProcentu.trimmed(), ulamkowe);
        // Reached only when the conversion did not throw; a blank text still counts as no rate,
        // whatever number came back.
        jest = !bezProcentu.trimmed().isEmpty();
    } catch (const std::exception&) {
        jest = false;
    }
    // The flag and the rate are stored separately. Clearing a row only drops the flag, so readers
    // must ask CzyJestKolejnoscStawek before they use PodajStawkeKolejnosci.
    TDmQORKasa& kasa = PodajKase();
    kasa.UstawKolejnoscStawek(wiersz, jest);
    if (jest)
        kasa.UstawStawkeKolejnosci(wiersz, qint16(stawka));
    UstawStanKontrolek();
}

// The message before a transmission of an unsaved device; the four text ids run from `pierwszy`.
bool TFmQORFormularzKasy::CzyZapisane(const char* pierwszy, const char* tytul)
{
    TDmQORKasa& kasa = PodajKase();
    // Sees only values already in the device object, so callers run AkceptujWszystkieKontrolki
    // beforehand.
    if (!kasa.CzyZmieniony())
        return true;
    // The digits after "str_" are the base of four consecutive ids: "str_00018" gives 18, and
    // id(3) is then "str_00021". The callers start at 18, 22 and 26, so their ranges do not
    // overlap; a new caller needs four free ids of its own.
    const int p = QString::fromLatin1(pierwszy).mid(4).toInt();
    const auto id = [p](int k) { return u"str_%1"_s.arg(p + k, 5, 10, QLatin1Char('0')); };
    const QString tekst =
        TMLgTools::GetString(fkz::Sekcja, id(0), u"Przed uruchomieniem transmisji należy zapisać "_s) +
        (kasa.CzyNowy() ? TMLgTools::GetString(fkz::Sekcja, id(1), u"dane nowego urządzenia"_s)
                        : TMLgTools::GetString(fkz::Sekcja, id(2), u"dokonane zmiany"_s)) +
        u".\r\n"_s +
        TMLgTools::GetString(fkz::Sekcja, id(3),
                             u"Można to zrobić nie wychodząc z okna, za pomocą przycisku "_s) +
        u"\"Zastosuj\""_s;
    TxTools::MsgBox(tekst,
                    TMLgTools::GetString(fkz::Sekcja, QString::fromLatin1(tytul), u"Najpierw zapisz"_s),
                    TxTools::mbOK | TxTools::mbIconInformation);
    return false;
}

void TFmQORFormularzKasy::SbSciagnijStawkiClick()
{
    if (!CzyMaPrawoEdycji())
        return;
    ZatwierdzAktywnaKontrolke();
    AkceptujWszystkieKontrolki();
    TDmQORKasa& kasa = PodajKase();
    // The kind is read after the controls were accepted, and an unsaved device stops here with the
    // message from CzyZapisane.
    if (kasa.PodajRodzaj() != 3 || !CzyZapisane("str_00018", "TxToolsMsgBoxstrc_str"))
        return;
    SprawdzStanowiskoUrzadzenia(Wykazy, kasa.PodajStanowisko(), true);
    TQORSterownik* s = kasa.PodajSterownikUrzadzenia(false);
    if (GrStawki->GetEditing())
        GrStawki->DiscardEditor();
    // From here the session must be closed on both ways out. The grid is refreshed after a failure
    // as well, so it shows what the device object holds by then, and the exception still reaches
    // the caller.
    OtworzSesjeDrukarki(s, &kasa);
    try {
        SciagnijStawkiVAT(s, &kasa);
    } catch (...) {
        ZamknijSesjeDrukarki(s, &kasa);
        DostosujKontrolke(GrStawki);
        throw;
    }
    ZamknijSesjeDrukarki(s, &kasa);
    DostosujKontrolke(GrStawki);
}

// --- Connection test and actions -------------------------------------------------------------------------

void TFmQORFormularzKasy::DostosujInne()
{
    TQORSterownik* s = PodajKase().PodajSterownikUrzadzenia(true);
    SbTestPolaczenia->setEnabled(s != nullptr);
    // Without a driver the count is 0, which hides every action panel.
    const int akcje = s != nullptr ? PodajLiczbeAkcjiSterownika(s) : 0;
    // The window has seven fixed panels. A driver with three actions shows panels 0 to 2 and
    // empties the labels of the rest; actions past the seventh get no panel.
    for (int k = 0; k < 7; ++k) {
        PanAkcja[k]->setVisible(k < akcje);
        LblAkcja[k]->setText(k < akcje ? PodajNazweAkcjiSterownika(s, k) : QString());
    }
}

// Where the server serves only online price checkers and counters, the others are driven from their own
// workstation.
bool TFmQORFormularzKasy::SprawdzStanowiskoSerwera(TQORSterownik* sterownik)
{
    const int rodzaj = PodajKase().PodajRodzaj();
    // With parameter 723 set, kind 5 skips the workstation check, and kinds 4 and 6 skip it only
    // when the driver has option 601. Kind 1, for example, is always checked then; with the
    // parameter at 0 no kind is.
    if (Wykazy->PodajParametr(723)->GetAsInteger() != 0 && rodzaj != 5 &&
        !((rodzaj == 4 || rodzaj == 6) && CzyUrzadzenieOpcja601(sterownik)))
        return SprawdzStanowiskoUrzadzenia(Wykazy, PodajKase().PodajStanowisko(), true);
    return true;
}

// Issues one order for this device alone, records it under the description and reports the
// communication status. It calls OnStatusKomunikacji without testing it, so callers must make sure
// that it is set.
void TFmQORFormularzKasy::WystawZlecenie(int rodzaj, int numer, const QString& tekst, const QString& opis)
{
    TMacSetOfIntegers idy;
    idy.Add(PodajKase().PodajId());
    QStringList zlecenia;
    WystawZleceniaSerKas(Wykazy, rodzaj, idy, zlecenia, nullptr, numer, tekst);
    Wykazy->SkopiujOstatnieZlecenia(&idy, &zlecenia, opis);
    Wykazy->OnStatusKomunikacji(*Wykazy, true, nullptr);
}

void TFmQORFormularzKasy::SbTestPolaczeniaClick()
{
    // A user without the edit right has nothing to take in or save, so both this step and the
    // CzyZapisane question are skipped and the test still runs.
    if (CzyMaPrawoEdycji()) {
        ZatwierdzAktywnaKontrolke();
        AkceptujWszystkieKontrolki();
    }
    const int rodzaj = PodajKase().PodajRodzaj();
    // Kinds 1, 2, 4, 5 and 6 go on; kind 3 is left out here and in WykonajAkcje.
    if (rodzaj < 1 || rodzaj > 6 || rodzaj == 3)
        return;
    if (CzyMaPrawoEdycji() && !CzyZapisane("str_00022", "TxToolsMsgBoxstrc_str_00001"))
        return;
    TQORSterownik* s = PodajKase().PodajSterownikUrzadzenia(false);
    if (!CzyMoznaTestowacPolaczenie(s)) {
        TxTools::MsgBox(
            fkz::Tekst("TxToolsMsgBox", "Nie wybrano sterownika lub brak obsługi testu połączenia"),
            fkz::Tekst("TxToolsMsgBox_00001", "Operacja niemożliwa"), TxTools::mbOK | TxTools::mbIconWarning);
        return;
    }
    SprawdzStanowiskoSerwera(s);
    if (Wykazy->OnStatusKomunikacji)
        WystawZlecenie(0, 0, QString(),
                       TMLgTools::GetString(fkz::Sekcja, u"WykazySkopiujOZlecIdsy"_s, u"TEST POŁĄCZENIA"_s));
}

// Runs action n of the driver, counted from 0 as in DostosujInne. The action itself runs at once;
// an order follows only if it returns true.
void TFmQORFormularzKasy::WykonajAkcje(int n)
{
    const bool edycja = CzyMaPrawoEdycji();
    if (edycja) {
        ZatwierdzAktywnaKontrolke();
        AkceptujWszystkieKontrolki();
    }
    TDmQORKasa& kasa = PodajKase();
    const int rodzaj = kasa.PodajRodzaj();
    if (rodzaj < 1 || rodzaj > 6 || rodzaj == 3)
        return;
    TQORSterownik* s = kasa.PodajSterownikUrzadzenia(false);
    if (n >= PodajLiczbeAkcjiSterownika(s))
        return;
    int numer = 0;
    QString tekst;
    bool zlecenie = false;
    {
        // The block ends the life of this object before the controls are refreshed, so its
        // destructor has run by the time UstawStanKontrolek reads the device.
        TQOROknoUrzadzeniaSerKas urzadzenie(kasa, s);
        zlecenie = WykonajAkcjeSterownika(s, &urzadzenie, n, edycja, numer, tekst);
    }
    UstawStanKontrolek();
    if (!zlecenie || !Wykazy->OnStatusKomunikacji)
        return;
    // Asked after the action, not before it, so changes the action made to the device count as
    // unsaved too. An action that needs no order never brings up this message.
    if (edycja && !CzyZapisane("str_00026", "TxToolsMsgBoxstrc_str_00002"))
        return;
    SprawdzStanowiskoSerwera(s);
    WystawZlecenie(7, numer, tekst,
                   TMLgTools::GetString(fkz::Sekcja, u"WykazySkopiujOAnsiStri"_s, u"OPERACJA SPECJALNA: "_s) +
                       tekst);
}

// --- Assortments and payment forms -----------------------------------------------------------------------

TMacSetOfCoords* TFmQORFormularzKasy::PodajZaznaczoneAsortymenty()
{
    // Hands out the device's own set, not a copy: marks changed through the pointer change the
    // device at once, and it must not be used after the device is gone.
    return &PodajKase().Asortymenty;
}

void TFmQORFormularzKasy::OdswiezSumyKodow()
{
    DostosujKontrolke(MEdRazemKodow);
    DostosujKontrolke(MEdRazemWazonych);
}

namespace FmQORFormularzKasy_Zakladki_detail
{

// The sum of the fields over the assortments assigned to the device; empty when the walk fails.
QString SumaKodow(TDmQORListaAsortymentow& lista, const TMacSetOfCoords& przydzial,
                  std::initializer_list<const char16_t*> pola)
{
    TKMQuery& q = *lista.Query;
    try {
        TMPrzegladanieDanych przegladanie(q);
        qint64 suma = 0;
        // Walks the whole list and skips assortments not assigned to the device. Two assigned ones
        // with field values 3, 1, 0, 2 and 4, 0, 0, 0 give "10".
        for (q.First(); !q.GetEof(); q.Next())
            if (przydzial.Contains(-1, q.FieldByName(u"AsId"_s).GetAsInteger()))
                for (const char16_t* pole : pola)
                    suma += q.FieldByName(QString::fromUtf16(pole)).GetAsInteger();
        // With nothing assigned the result is "0", which keeps it distinct from the empty text of
        // a failed walk.
        return QString::number(suma);
    } catch (const std::exception&) {
        return {};
    }
}

} // namespace FmQORFormularzKasy_Zakladki_detail

// Weighed codes are not among these four fields; MEdRazemWazonychGetText shows them as a separate
// total.
QString TFmQORFormularzKasy::MEdRazemKodowGetText()
{
    return fkz::SumaKodow(*ListaAsortymentow, PodajKase().Asortymenty,
                          {u"IleGlownych", u"IleDodatkowych", u"IleOpakowan", u"IleUslug"});
}

QString TFmQORFormularzKasy::MEdRazemWazonychGetText()
{
    return fkz::SumaKodow(*ListaAsortymentow, PodajKase().Asortymenty, {u"IleWazonych"});
}

void TFmQORFormularzKasy::GrDaneFormyPlatnGetText(int kolumna, int wiersz, QString& tekst)
{
    const TMSection* sekcja = HeaderFormPlatnKasix->GetSections().GetItem(kolumna);
    // The "Ukryta" column carries the check box, so its text is left as the caller passed it; the
    // same goes for a row outside the list.
    if (sekcja == nullptr || wiersz < 0 || wiersz >= ListaFormPlatnosci->PodajIlosc() ||
        sekcja->GetName() == u"Ukryta"_s)
        return;
    // Fields are read from the query's current record, so the list must first be moved to the
    // asked row. The three handlers of this grid share that position and each sets it anew.
    ListaFormPlatnosci->UstawPozycje(wiersz);
    // Section names double as field names, except "ParNazwa", which shows the field "FormaId".
    const QString pole = sekcja->GetName() == u"ParNazwa"_s ? u"FormaId"_s : sekcja->GetName();
    tekst = ListaFormPlatnosci->Query->FieldByName(pole).GetDisplayText();
}

void TFmQORFormularzKasy::GrDaneFormyPlatnGetCheckState(int, int wiersz, bool& zaznaczony, bool& zmienny)
{
    // Every row is reported as changeable; the edit right is tested in
    // GrDaneFormyPlatnButtonClick.
    zmienny = true;
    zaznaczony = false;
    if (wiersz < 0 || wiersz >= ListaFormPlatnosci->PodajIlosc())
        return;
    ListaFormPlatnosci->UstawPozycje(wiersz);
    // A tick means hidden: the set holds the forms switched off on this device, so an empty set
    // hides none.
    zaznaczony = PodajKase().FormyWylaczone.Contains(ListaFormPlatnosci->PodajId());
}

void TFmQORFormularzKasy::GrDaneFormyPlatnButtonClick(int, int wiersz, bool zaznaczony)
{
    if (wiersz < 0 || wiersz >= ListaFormPlatnosci->PodajIlosc() || !CzyMaPrawoEdycji())
        return;
    ListaFormPlatnosci->UstawPozycje(wiersz);
    const int id = ListaFormPlatnosci->PodajId();
    TMacSetOfIntegers& ukryte = PodajKase().FormyWylaczone;
    if (zaznaczony)
        ukryte.Add(id);
    else
        ukryte.Remove(id);
    UstawStanKontrolek();
}
