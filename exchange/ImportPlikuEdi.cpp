/*
 * Hands one converted text file to a freshly made EDI module and passes on what comes back. The
 * options are first reduced to one target, which fixes the document kind and the arguments of the
 * import. The module then runs inside a block of its own, its file list replaced by the single
 * file, and each line goes to the line handler as a map. After the block closes, the header goes
 * to the schedule's handler or the document, the message is shown, and the workbook's name is
 * recorded on success.
 */
#include "exchange/ImportPlikuEdi.h"

#include "config/DmQORWDWykazy.h"
#include "config/QORSterownik.h"
#include "documents/DmQORDokument.h"
#include "exchange/DmQOREDI.h"
#include "exchange/RodzajEdiDokumentu.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/dtTools.h"
#include "platform/korvel/xTools.h"

#include <QFileInfo>
#include <QVariantMap>

using namespace Qt::StringLiterals;

namespace ImportPlikuEdi_detail
{

// Parameter 47 on for the time of an SWW import; the old value comes back on every way out.
class TIndeksCentralny
{
public:
    // A missing parameter leaves the guard idle: nothing is read, changed or put back.
    TIndeksCentralny(TDmQORWDWykazy* wykazy, bool wlacz) : Parametr(wykazy->PodajParametr(47, false))
    {
        if (Parametr == nullptr)
            return;
        Stary = Parametr->GetAsInteger();
        // The change is noted only when the value was really altered, so a parameter already at 1
        // is not written again at the end.
        if (wlacz && Stary != 1) {
            Parametr->SetAsInteger(1);
            Zmieniony = true;
        }
    }
    ~TIndeksCentralny()
    {
        if (Zmieniony)
            Parametr->SetAsInteger(Stary);
    }
    // A copy would write the old value back a second time, perhaps while the import still runs.
    TIndeksCentralny(const TIndeksCentralny&) = delete;
    TIndeksCentralny& operator=(const TIndeksCentralny&) = delete;

private:
    TMCfgParam* Parametr;
    int Stary = 0;
    bool Zmieniony = false;
};

// Turns a line into a map for the handler. Prices and dates which the line does not carry get no
// key at all, so a handler can tell a missing price from a price of 0.
QVariantMap Pozycja(const TQORTowarEDI& t, const TQORPozycjaEDI& p)
{
    const auto kwota = [](Currency c) { return c.ToDouble(); };
    QVariantMap m{
        {u"TowId"_s, t.TowId},           {u"Nazwa"_s, t.Nazwa},
        {u"IdxLinii"_s, p.IdxLinii},     {u"Stawka"_s, p.Stawka},
        {u"Ilosc"_s, kwota(p.Ilosc)},    {u"IleWZgrzewce"_s, kwota(p.IleWZgrzewce)},
        {u"Komentarz1"_s, p.Komentarz1}, {u"Komentarz2"_s, p.Komentarz2},
        {u"NIPPoz"_s, p.NIPPoz},
    };
    // Each row holds key, presence flag, amount and gross flag. Wartosc has no presence flag of
    // its own and follows the one of Cena.
    const std::tuple<const char*, bool, Currency, bool> ceny[] = {
        {"Cena", p.JestCena, p.Cena, p.CenaBrutto},
        {"Wartosc", p.JestCena, p.Wartosc, p.CenaBrutto},
        {"CenaSp", p.JestCenaSp, p.CenaSp, p.CenaSpBrutto},
        {"CenaHurt", p.JestCenaHurt, p.CenaHurt, p.CenaHurtBrutto},
        {"CenaDod", p.JestCenaDod, p.CenaDod, p.CenaDodBrutto},
        {"CenaNoc", p.JestCenaNoc, p.CenaNoc, p.CenaNocBrutto},
        {"CenaRetro", p.JestCenaRetro, p.CenaRetro, false},
        {"StanPocz", p.JestStanPocz, p.StanPocz, false},
    };
    for (const auto& [nazwa, jest, wartosc, brutto] : ceny)
        if (jest) {
            m.insert(QLatin1String(nazwa), kwota(wartosc));
            // The gross flag goes under the price's key with a suffix, for example "CenaSp" and
            // "CenaSpBrutto".
            m.insert(QLatin1String(nazwa) + u"Brutto"_s, brutto);
        }
    const std::pair<const char*, TDateTime> daty[] = {{"DataDod", p.DataDodatkowa},
                                                      {"DataPom", p.DataPomocnicza},
                                                      {"DataPromOd", p.DataPromOd},
                                                      {"DataPromDo", p.DataPromDo}};
    for (const auto& [nazwa, data] : daty)
        if (!data.IsNull())
            m.insert(QLatin1String(nazwa), data.ToQDateTime());
    return m;
}

// Takes the first "EDI" out of the module's message together with the character before it: in
// "Import EDI gotowy" it is found at 7, four characters go from 6, and "Import gotowy" remains. At
// the very start there is no character before it, so three go. A message left blank is not shown.
void PokazKomunikat(QString komunikat)
{
    const qsizetype p = komunikat.indexOf(u"EDI"_s);
    if (p >= 0)
        komunikat.remove(std::max<qsizetype>(0, p - 1), p > 0 ? 4 : 3);
    if (!komunikat.trimmed().isEmpty())
        TxTools::MsgBox(komunikat, u"Import z excela"_s, 64);
}

} // namespace ImportPlikuEdi_detail

bool ImportujPlikEdi(TDmQORWDWykazy* wykazy, const TOpcjeImportuPlikuEdi& o)
{
    namespace d = ImportPlikuEdi_detail;
    const bool rabaty = o.TrybRabatow;
    const bool harmonogram = !rabaty && bool(o.ObslugaWyniku);
    // The pointer is cleared for the two other targets, so every later test of it means that the
    // document is the target, even when the caller filled in several.
    TDmQORDokument* dokument = rabaty || harmonogram ? nullptr : o.Dokument;
    // Without any of the three targets nothing is imported.
    if (!rabaty && !harmonogram && dokument == nullptr)
        return false;
    const int rodzaj = rabaty ? 40 : harmonogram ? 34 : RodzajEdiDokumentu(*dokument);

    bool sukces = false;
    TDmQOREDI::TWynikImportu wynik;
    {
        // Declared before the module, the guard is destroyed after it, so the parameter stays on
        // until the module is gone. The block also ends before the handlers below run, and they
        // see the parameter restored.
        d::TIndeksCentralny indeks(wykazy, o.RodzajWeryfikacji == 2);
        auto edi = TDmQORWDBase::Utworz<TDmQOREDI>(nullptr, wykazy);
        edi->WczytajUstawienia();
        if (o.ObslugaPoImporcie)
            edi->PoImporcie = [f = o.ObslugaPoImporcie](TDmQOREDI&, TMConfig&) { f(); };
        edi->PokazacListe = false;
        edi->ListaOdWywolujacego = true;
        // The driver is looked up by name, without regard to case and outer blanks, and the first
        // match wins. Without a match no driver is chosen here.
        for (int i = 0; i < edi->PodajLiczbeSterownikow(); ++i)
            if (edi->PodajSterownik(i).Sterownik->Nazwa.trimmed().toUpper() == u"EDI_STD"_s) {
                edi->UstawSterownik(i);
                break;
            }
        edi->UstawTrybAutomatyczny(false);
        int magazyn = dokument != nullptr ? dokument->PodajMagId() : -1;
        edi->DSLinie.clear();
        edi->DSListaOtwarta = true;
        // The list is emptied and given this one file, already marked as chosen.
        edi->DSLista.clear();
        TPlikListyEDI plik;
        plik.NazwaZb = QFileInfo(o.SciezkaPlikuEdi).fileName();
        plik.Sciezka = o.SciezkaPlikuEdi;
        plik.Wybrany = 1;
        edi->DSLista.push_back(plik);
        QStringList zaimportowane;
        // The schedule and discount targets pass the file's own folder; a document passes an empty
        // one.
        const QString katalog = dokument != nullptr ? QString() : QFileInfo(o.SciezkaPlikuEdi).absolutePath();
        // Without a document the call gets neutral arguments: price level 1, and -1 for both
        // contractor and warehouse. The question about a repeated import can be asked only for a
        // document.
        sukces = edi->ImportujNaDokument(
            &zaimportowane, dokument != nullptr && o.PytajOPonownyImport, false, katalog, nullptr, wynik,
            dokument != nullptr ? dokument->PodajPoziomCen() : 1,
            dokument != nullptr ? dokument->PodajKontrId() : -1, dokument, magazyn, rodzaj,
            [f = o.ObslugaPozycji](TDmQOREDI&, const TQORTowarEDI& t, const TQORPozycjaEDI& p) {
                if (f)
                    f(d::Pozycja(t, p));
            });
        // The schedule's two switches as the file's header gave them.
        wynik.NarzucaSklepy = edi->Naglowek.CzyNarzucacSklepyHZC;
        // The header is read here, inside the block, because it belongs to the module, while the
        // result declared outside outlives it.
        if (harmonogram)
            wynik.Flaga = edi->Naglowek.BlokadyCenHZC;
    }
    if (sukces && harmonogram) {
        o.ObslugaWyniku(QVariantMap{{KluczeWynikuXls::Nazwa, wynik.NazwaHZC},
                                    {KluczeWynikuXls::Data, wynik.Data.ToQDateTime()},
                                    {KluczeWynikuXls::Data2, wynik.Data2.ToQDateTime()},
                                    {KluczeWynikuXls::Data3, wynik.Data3.ToQDateTime()},
                                    {KluczeWynikuXls::Data4, wynik.Data4.ToQDateTime()},
                                    {KluczeWynikuXls::NrDok, wynik.NrDok},
                                    {KluczeWynikuXls::Sklepy, wynik.DokumentPowiazany},
                                    {KluczeWynikuXls::NarzucaSklepy, wynik.NarzucaSklepy},
                                    {KluczeWynikuXls::BlokadyCen, wynik.Flaga}});
    }
    // The discount list shows the module's message too: a failure would otherwise end without a word.
    d::PokazKomunikat(wynik.Podsumowanie);
    if (sukces && dokument != nullptr) {
        QString tekst;
        if (!wynik.NrDok.isEmpty()) {
            tekst = wynik.NrDok;
            // The file's number is given only to a new document whose number is ready; any other
            // keeps its own, but text 28 still receives the file's number and date.
            if (dokument->CzyNowy() && dokument->CzyNumerGotowy())
                dokument->UstawNrDok(wynik.NrDok);
        }
        if (!wynik.Data.IsNull())
            tekst += u" z "_s + TdtTools::ToString(wynik.Data, TdtTools::dtfDate);
        dokument->UstawTekst(28, tekst);
    }
    // The name is added after the target was served, so a failed import leaves the caller's list
    // as it was.
    if (sukces && o.OdbiorcaNazwyPliku != nullptr)
        o.OdbiorcaNazwyPliku->append(o.NazwaSkoroszytu);
    return sukces;
}
