/*
 * Checks that saving a document stored exactly what was meant. ZapamietajPrzedZapisem runs before
 * the save: it copies the lines into FWezly and works out the stock each goods item should have
 * afterwards, in FPoprzedni for the warehouse the document had and in FAktualny for the one it
 * gets. PorownajPoZapisie runs after the save, reads lines, lots, settlements and stock back, and
 * throws a numbered error at the first difference. Both go through CzytajStany for the stock and
 * share WplywPozycjiNaStan's rule of what a line does to it.
 */
#include "documents/QORWeryfikacjaPozycji.h"

#include "config/DmQORWDWykazy.h"
#include "documents/DmQORPozycjeDok.h"
#include "documents/DodatkoweDanePozycji.h"
#include "documents/ListyWlasne.h"
#include "documents/WartosciSql.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/MSqlKursor.h"
#include "platform/korvel/MSqlPolaczenie.h"
#include "platform/korvel/MacIntegerIndex.h"
#include "platform/korvel/dtTools.h"
#include "platform/korvel/xTools.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORSchemat.h"

#include <QStringList>
#include <algorithm>
#include <mutex>

using namespace Qt::StringLiterals;

namespace
{
// The index is the error number passed to BladWeryfikacjiPozycji, and it also forms the text id
// there. Add new messages at the end: inserting one in the middle would shift the numbers used in
// PorownajPoZapisie.
const char16_t* const Komunikaty[] = {
    u"Weryfikacja pozycji, DodajRozliczenie: ponowne dodanie z tym samym kluczem",
    u"Weryfikacja pozycji, PorownajPoZapisie: za mało pozycji w bazie",
    u"Weryfikacja pozycji, PorownajPoZapisie: za dużo pozycji w bazie",
    u"Weryfikacja pozycji, PorownajPoZapisie: niezgodność pola Kolejnosc",
    u"Weryfikacja pozycji, PorownajPoZapisie: niezgodność pola TowId",
    u"Weryfikacja pozycji, PorownajPoZapisie: niezgodność pola TypPoz",
    u"Weryfikacja pozycji, PorownajPoZapisie: niezgodność pola IloscPlus",
    u"Weryfikacja pozycji, PorownajPoZapisie: niezgodność pola IloscMinus",
    u"Weryfikacja pozycji, PorownajPoZapisie: niezgodność pola PoziomCen",
    u"Weryfikacja pozycji, PorownajPoZapisie: niezgodność pola Metoda",
    u"Weryfikacja pozycji, PorownajPoZapisie: niezgodność pola CenaDomyslna",
    u"Weryfikacja pozycji, PorownajPoZapisie: niezgodność pola CenaPrzedRab",
    u"Weryfikacja pozycji, PorownajPoZapisie: niezgodność pola RabatProc",
    u"Weryfikacja pozycji, PorownajPoZapisie: niezgodność pola CenaPoRab",
    u"Weryfikacja pozycji, PorownajPoZapisie: niezgodność pola Wartosc",
    u"Weryfikacja pozycji, PorownajPoZapisie: niezgodność pola CenaDet",
    u"Weryfikacja pozycji, PorownajPoZapisie: niezgodność pola CenaMag",
    u"Weryfikacja pozycji, PorownajPoZapisie: niezgodność pola Stawka",
    u"Weryfikacja pozycji, PorownajPoZapisie: niezgodność pola TypTowaru",
    u"Weryfikacja pozycji, PorownajPoZapisie: niezgodność pola IleWZgrzewce",
    u"Weryfikacja pozycji, PorownajPoZapisie: w bazie brakuje partii",
    u"Weryfikacja pozycji, PorownajPoZapisie: w bazie jest nadmiarowa partia",
    u"Weryfikacja pozycji, PorownajPoZapisie: niezgodność pola TypPartii",
    u"Weryfikacja pozycji, PorownajPoZapisie: niezgodność pola TowId w partii",
    u"Weryfikacja pozycji, PorownajPoZapisie: niezgodność pola Cecha1",
    u"Weryfikacja pozycji, PorownajPoZapisie: niezgodność pola Cecha2",
    u"Weryfikacja pozycji, PorownajPoZapisie: niezgodność pola DataWazn",
    u"Weryfikacja pozycji, PorownajPoZapisie: nieznana RozKolejnosc w RozliczeniePartii",
    u"Weryfikacja pozycji, PorownajPoZapisie: nieznane (PrtDokId, PrtKolejnosc) w RozliczeniePartii",
    u"Weryfikacja pozycji, PorownajPoZapisie: niezgodność rozliczonej ilości",
    u"Weryfikacja pozycji, PorownajPoZapisie: za mało rozliczeń w bazie",
    u"Weryfikacja pozycji, PorownajPoZapisie: za dużo rozliczeń w bazie",
    u"Weryfikacja pozycji, PorownajPoZapisie: niezgodność stanu dla poprzedniego magazynu",
    u"Weryfikacja pozycji, PorownajPoZapisie: niezgodność stanu dla aktualnego magazynu",
};

bool Zero4(Currency x)
{
    return x.Round(4).IsZero();
}

// So many ids are bound into one list of a statement.
constexpr int IdowNaListe = 255;
} // namespace

// Number 0 has the plain id "Exceptio", the others are padded to five digits, so 12 gives
// "Exceptio_00012". `numer` must be an index of Komunikaty; it is not checked. The exception is
// returned, and throwing it is up to the caller.
EMException BladWeryfikacjiPozycji(int numer)
{
    const QString id = numer == 0 ? u"Exceptio"_s : u"Exceptio_%1"_s.arg(numer, 5, 10, QLatin1Char('0'));
    return EMException(TMLgTools::GetString(u"QorWyDok_UQorWerP"_s, id, QString::fromUtf16(Komunikaty[numer])));
}

bool PorownajLiczbeZPolem(const TMField& pole, Currency wartosc)
{
    return Zero4(wartosc - pole.GetAsCurrency());
}

// A null field counts as an empty date, so it matches a line that has none.
bool PorownajDateZPolem(const TMField& pole, TDateTime data)
{
    const TDateTime zPola = pole.GetIsNull() ? TDateTime() : pole.GetAsDateTime();
    return TdtTools::DateCompare(zPola, data) == 0;
}

// The signed change a line makes to the stock. With 5 in and 2 out, kinds 1 to 3 give 3, kind 4
// gives -3, and kind 7 gives -2 because it ignores the quantity in. Other kinds, goods types other
// than 0 and 1, and lines without goods give 0. The same rule serves the stored lines and the new
// ones, so taking back and applying cancel out when a line has not changed.
Currency WplywPozycjiNaStan(int typPoz, int typTowaru, int towId, Currency iloscPlus, Currency iloscMinus)
{
    if ((typTowaru != 0 && typTowaru != 1) || towId < 0)
        return {};
    switch (typPoz) {
    case 1:
    case 2:
    case 3:
        return iloscPlus - iloscMinus;
    case 4:
        return iloscMinus - iloscPlus;
    case 7:
        return -iloscMinus;
    default:
        return {};
    }
}

// Keeps Towary sorted and free of duplicates, which Indeks relies on. An insertion shifts the
// places behind it, so Stany, which runs parallel to Towary, may only be sized after the last id
// is added.
void TQORWeryfikacjaPozycji::TStany::Dodaj(int towId)
{
    const auto it = std::lower_bound(Towary.begin(), Towary.end(), towId);
    if (it == Towary.end() || *it != towId)
        Towary.insert(it, towId);
}

int TQORWeryfikacjaPozycji::TStany::Indeks(int towId) const
{
    const auto it = std::lower_bound(Towary.begin(), Towary.end(), towId);
    return it != Towary.end() && *it == towId ? int(it - Towary.begin()) : -1;
}

TQORWeryfikacjaPozycji::TQORWeryfikacjaPozycji(TDmQORWDWykazy* wykazy) : FWykazy(wykazy)
{
}

TQORWeryfikacjaPozycji::~TQORWeryfikacjaPozycji()
{
    UsunWezly();
}

// Save kinds 4, 7 and 8 are not verified, nor is anything when the setting is off or `wykazy` is
// null.
bool TQORWeryfikacjaPozycji::CzyWeryfikowac(const TDmQORWDWykazy* wykazy, int rodzajZapisu)
{
    return wykazy && wykazy->WeryfikacjaPozycji && rodzajZapisu != 4 && rodzajZapisu != 7 && rodzajZapisu != 8;
}

// Replaces the whole structure, so the warehouse is reset together with the goods and their stock.
void TQORWeryfikacjaPozycji::WyczyscStany(bool poprzedni, bool aktualny)
{
    if (poprzedni)
        FPoprzedni = TStany();
    if (aktualny)
        FAktualny = TStany();
}

void TQORWeryfikacjaPozycji::UsunWezly()
{
    WyczyscOdKonca(FWezly);
}

// Calls `wiersz` with goods id, warehouse and stock for each row of Istw that concerns the goods
// of either set in either warehouse. A goods item may be reported for a warehouse in which it is
// not expected, so the callback has to sort that out. Goods without a row are not reported.
template <typename F>
void TQORWeryfikacjaPozycji::CzytajStany(bool zablokuj, F wiersz)
{
    std::vector<int> towary = FPoprzedni.Towary;
    towary.insert(towary.end(), FAktualny.Towary.begin(), FAktualny.Towary.end());
    std::sort(towary.begin(), towary.end());
    // A goods item on both the old and the new lines must come up once: the callback before the
    // save adds the stock to the expected change, and a second call would add it twice. The
    // ascending order also lets concurrent saves ask for row locks in the same sequence.
    towary.erase(std::unique(towary.begin(), towary.end()), towary.end());
    if (towary.empty())
        return;
    TQORBazaDanych& baza = *FWykazy->Baza;
    TMSqlPolaczenie& polaczenie = baza.GetPolaczenie();
    // Another save of the same goods waits for this one on PostgreSQL; SQLite's write transaction already
    // keeps every other writer out.
    const QString blokada =
        zablokuj && TQORSchemat::CzyPostgres(polaczenie) ? u"\r\nfor update"_s : QString();
    // Held over all batches, so that nobody else who takes this lock uses the connection in
    // between. The guard also releases it when `wiersz` throws, as it does in PorownajPoZapisie.
    std::lock_guard blok(polaczenie.GetBlokada());
    // 600 goods are read as batches of 255, 255 and 90.
    for (size_t od = 0; od < towary.size(); od += IdowNaListe) {
        const size_t ile = std::min(towary.size() - od, size_t(IdowNaListe));
        QStringList nazwy;
        QVariantMap parametry{{u"MagP"_s, FPoprzedni.MagId}, {u"MagA"_s, FAktualny.MagId}};
        for (size_t i = 0; i < ile; ++i) {
            const QString nazwa = u"T"_s + QString::number(i);
            nazwy << u":"_s + nazwa;
            parametry.insert(nazwa, towary[od + i]);
        }
        auto kursor = polaczenie.Otworz(u"select TowId, MagId, StanMag from Istw\r\n"
                                        "where MagId in (:MagP, :MagA)\r\n"
                                        "and   TowId in ("_s +
                                            nazwy.join(u", "_s) + u")\r\norder by TowId, MagId"_s + blokada,
                                        parametry);
        QVariantList w;
        while (kursor->Nastepny(w))
            wiersz(TMField::NaInt(w[0]), TMField::NaInt(w[1]),
                   TMField::CzyNull(w[2]) ? Currency() : TMField::NaKwote(w[2]));
    }
}

// Must run before the save changes PozDok and Istw, since both are read here in their old state.
// The expected stock is built in three steps: the effect of the stored lines taken back, the
// effect of the new lines added, and the present stock put on top. New nodes are appended to
// FWezly, which has to be empty at this point; call UsunWezly before using the object again.
void TQORWeryfikacjaPozycji::ZapamietajPrzedZapisem(TDmQORPozycjeDok& pozycje, int zapisanyDokId, bool stany,
                                                    int magId, int poprzedniMagId)
{
    WyczyscStany(true, true);
    // Only a document that is already stored has an earlier effect to take back.
    if (zapisanyDokId >= 0)
        FPoprzedni.MagId = poprzedniMagId;
    if (zapisanyDokId >= 0 && FPoprzedni.MagId >= 0) {
        TKMQuery q;
        OtworzZapytanie(*FWykazy->Baza, q,
                        u"select IloscPlus - IloscMinus as Zmiana, IloscMinus, TypTowaru, TypPoz, TowId\r\n"
                        "from PozDok where DokId = :Dok\r\n"
                        "order by DokId, Kolejnosc"_s,
                        {{u"Dok"_s, zapisanyDokId}});
        struct TSkutek {
            int TowId;
            Currency Wplyw;
        };
        // The effects wait in a list until all goods are known, because the places in
        // FPoprzedni.Stany are not fixed before that.
        std::vector<TSkutek> skutki;
        for (q.First(); !q.GetEof(); q.Next()) {
            const Currency minus = q.FieldByName(u"IloscMinus"_s).GetAsCurrency();
            const Currency zmiana = q.FieldByName(u"Zmiana"_s).GetAsCurrency();
            const int towId = q.FieldByName(u"TowId"_s).GetIsNull() ? -1 : q.FieldByName(u"TowId"_s).GetAsInteger();
            // The query returns the difference and the quantity out, so the quantity in is rebuilt
            // from them: 8 in and 3 out arrive as 5 and 3, and 5 + 3 gives 8 again.
            const Currency wplyw = WplywPozycjiNaStan(q.FieldByName(u"TypPoz"_s).GetAsInteger(),
                                                      q.FieldByName(u"TypTowaru"_s).GetAsInteger(), towId,
                                                      zmiana + minus, minus);
            if (!wplyw.IsZero()) {
                FPoprzedni.Dodaj(towId);
                skutki.push_back({towId, wplyw});
            }
        }
        FPoprzedni.Stany.assign(FPoprzedni.Towary.size(), Currency());
        for (const TSkutek& s : skutki) {
            Currency& x = FPoprzedni.Stany[size_t(FPoprzedni.Indeks(s.TowId))];
            // Subtracted, because the old lines stop counting once the document is saved anew. A
            // stored line that brought in 10 leaves -10 here.
            x = (x - s.Wplyw).Round(4);
        }
    }
    // Without `stany` the current warehouse stays as reset.
    if (stany)
        FAktualny.MagId = magId;

    struct TSkutek {
        int TowId;
        Currency Wplyw;
    };
    std::vector<TSkutek> skutki;
    for (int i = 0; i < pozycje.PodajLiczbePozycji(); ++i) {
        // The getters below take no index, so the line has to be selected first. The selection is
        // not put back afterwards.
        pozycje.UstawPozycje(i);
        // The save stores only lines of goods.
        if (pozycje.PodajTowId() < 0)
            continue;
        auto w = std::make_unique<TQORWerPozNode>();
        w->Kolejnosc = pozycje.PodajKolejnosc();
        w->TowId = pozycje.PodajTowId();
        w->TypPoz = pozycje.PodajTypPozSurowy();
        w->IloscPlus = pozycje.PodajIloscPlus();
        w->IloscMinus = pozycje.PodajIloscMinus();
        w->PoziomCen = pozycje.PodajPoziomCen();
        w->Metoda = pozycje.PodajMetode();
        w->CenaDomyslna = pozycje.PodajCeneDomyslna();
        w->CenaPrzedRab = pozycje.PodajCenePrzedRab();
        w->RabatProc = pozycje.PodajRabatProc();
        w->CenaPoRab = pozycje.PodajCenePoRab();
        w->Wartosc = pozycje.PodajWartosc();
        w->CenaDet = pozycje.PodajCeneDet();
        w->CenaMag = pozycje.PodajCeneMag();
        // Narrowed to 16 bits here, and the stored value is narrowed the same way when the two are
        // compared.
        w->Stawka = int16_t(pozycje.PodajStawke());
        w->TypTowaru = pozycje.PodajTypTowaru();
        w->IleWZgrzewce = pozycje.PodajIleWZgrzewce();
        // A line without additional data keeps TypPartii at -1 and has no settlements, and the
        // check after the save then insists that the database has none for it either.
        if (pozycje.CzySaDodatkoweDane()) {
            const TQORDodatkoweDanePozycji& d = *pozycje.PodajDodatkoweDane();
            w->TypPartii = d.TypPartii;
            w->Cecha1 = d.Cecha1;
            w->Cecha2 = d.Cecha2;
            w->DataWazn = d.DataWazn;
            // Two settlements of the same lot on one line make DodajRozliczenie throw, which stops
            // the procedure here.
            for (int r = 0; r < d.PodajLiczbeRozliczen(); ++r)
                w->DodajRozliczenie(d.PodajPrtDokIdRozliczenia(r), d.PodajPrtKolejnoscRozliczenia(r),
                                    d.PodajIloscRozliczenia(r));
        }
        // The same effect as the save's: a kind-7 line takes its quantity out even when it also brings as much
        // in.
        const Currency wplyw =
            WplywPozycjiNaStan(w->TypPoz, w->TypTowaru, w->TowId, w->IloscPlus, w->IloscMinus);
        if (FAktualny.MagId >= 0 && !wplyw.IsZero()) {
            FAktualny.Dodaj(w->TowId);
            skutki.push_back({w->TowId, wplyw});
        }
        FWezly.push_back(std::move(w));
    }
    // Sized after the loop for the same reason as above: the goods must be complete before places
    // are used.
    FAktualny.Stany.assign(FAktualny.Towary.size(), Currency());
    for (const TSkutek& s : skutki) {
        Currency& x = FAktualny.Stany[size_t(FAktualny.Indeks(s.TowId))];
        x = (x + s.Wplyw).Round(4);
    }

    // Adds the present stock to the changes. A goods item without a row in Istw gets no call and
    // keeps the bare change, as if its stock were 0.
    CzytajStany(true, [&](int towId, int mag, Currency stan) {
        const int i = mag == FPoprzedni.MagId ? FPoprzedni.Indeks(towId) : -1;
        const int j = mag == FAktualny.MagId ? FAktualny.Indeks(towId) : -1;
        // Old and new lines meet on the same goods in the same warehouse, so both expectations
        // must carry both changes. With a stock of 100, -10 taken back and 4 added, each side
        // becomes 94. In two different warehouses the branches below treat each side by itself.
        if (i >= 0 && j >= 0) {
            const Currency v = (stan + FPoprzedni.Stany[size_t(i)] + FAktualny.Stany[size_t(j)]).Round(4);
            FPoprzedni.Stany[size_t(i)] = FAktualny.Stany[size_t(j)] = v;
        } else if (i >= 0) {
            FPoprzedni.Stany[size_t(i)] = (stan + FPoprzedni.Stany[size_t(i)]).Round(4);
        } else if (j >= 0) {
            FAktualny.Stany[size_t(j)] = (stan + FAktualny.Stany[size_t(j)]).Round(4);
        }
    });
}

// Needs the nodes and expected stock left by ZapamietajPrzedZapisem. It returns quietly when
// everything agrees; the numbers given to `sprawdz` are the indexes of Komunikaty.
void TQORWeryfikacjaPozycji::PorownajPoZapisie(int dokId)
{
    TMacIntegerIndex indeks;
    int oczekiwaneRozliczenia = 0;
    TKMQuery q;
    // The lot a line creates is fetched alongside by subselects on the same document and
    // Kolejnosc, and its columns are null when there is no such lot. The order by NrPozycji must
    // match the order in which the lines were remembered, because they are compared pair by pair.
    OtworzZapytanie(
        *FWykazy->Baza, q,
        u"select *,\r\n"
        " (select TypPartii from Partia where DokId = PozDok.DokId and Kolejnosc = PozDok.Kolejnosc) as TypPartii,\r\n"
        " (select TowId from Partia where DokId = PozDok.DokId and Kolejnosc = PozDok.Kolejnosc) as TowIdWPartii,\r\n"
        " (select Cecha1 from Partia where DokId = PozDok.DokId and Kolejnosc = PozDok.Kolejnosc) as Cecha1,\r\n"
        " (select Cecha2 from Partia where DokId = PozDok.DokId and Kolejnosc = PozDok.Kolejnosc) as Cecha2,\r\n"
        " (select DataWazn from Partia where DokId = PozDok.DokId and Kolejnosc = PozDok.Kolejnosc) as DataWazn\r\n"
        "from PozDok where DokId = :Dok\r\n"
        "order by DokId, NrPozycji"_s,
        {{u"Dok"_s, dokId}});
    auto pole = [&](const char16_t* nazwa) -> const TMField& { return q.FieldByName(QString::fromUtf16(nazwa)); };
    auto calkowita = [](const TMField& f) { return f.GetIsNull() ? 0 : f.GetAsInteger(); };
    // Throws at the first disagreement, so later differences are not reported.
    auto sprawdz = [](bool zgodne, int numer) {
        if (!zgodne)
            throw BladWeryfikacjiPozycji(numer);
    };
    q.First();
    // Rows and nodes advance together. With 3 nodes and 2 rows the end comes at n = 2 and raises
    // error 1.
    for (size_t n = 0;; ++n) {
        if (q.GetEof()) {
            sprawdz(n == FWezly.size(), 1);
            break;
        }
        // Tested before FWezly is indexed: with 3 nodes and a fourth row, n is 3 and error 2 is
        // raised instead of reading past the end.
        sprawdz(n != FWezly.size(), 2);
        const TQORWerPozNode& w = *FWezly[n];
        sprawdz(calkowita(pole(u"Kolejnosc")) == w.Kolejnosc, 3);
        // Null becomes -1 here, the value for no goods, whereas the other whole-number columns
        // read null as 0.
        sprawdz((pole(u"TowId").GetIsNull() ? -1 : pole(u"TowId").GetAsInteger()) == w.TowId, 4);
        sprawdz(calkowita(pole(u"TypPoz")) == w.TypPoz, 5);
        sprawdz(PorownajLiczbeZPolem(pole(u"IloscPlus"), w.IloscPlus), 6);
        sprawdz(PorownajLiczbeZPolem(pole(u"IloscMinus"), w.IloscMinus), 7);
        sprawdz(calkowita(pole(u"PoziomCen")) == w.PoziomCen, 8);
        sprawdz(calkowita(pole(u"Metoda")) == w.Metoda, 9);
        sprawdz(PorownajLiczbeZPolem(pole(u"CenaDomyslna"), w.CenaDomyslna), 10);
        sprawdz(PorownajLiczbeZPolem(pole(u"CenaPrzedRab"), w.CenaPrzedRab), 11);
        sprawdz(PorownajLiczbeZPolem(pole(u"RabatProc"), w.RabatProc), 12);
        sprawdz(PorownajLiczbeZPolem(pole(u"CenaPoRab"), w.CenaPoRab), 13);
        sprawdz(PorownajLiczbeZPolem(pole(u"Wartosc"), w.Wartosc), 14);
        sprawdz(PorownajLiczbeZPolem(pole(u"CenaDet"), w.CenaDet), 15);
        sprawdz(PorownajLiczbeZPolem(pole(u"CenaMag"), w.CenaMag), 16);
        sprawdz(int16_t(calkowita(pole(u"Stawka"))) == w.Stawka, 17);
        sprawdz(calkowita(pole(u"TypTowaru")) == w.TypTowaru, 18);
        sprawdz(PorownajLiczbeZPolem(pole(u"IleWZgrzewce"), w.IleWZgrzewce), 19);
        // A null type stands for no lot, so the node must say -1. If there is a lot, it must be
        // wanted before its fields are compared.
        const TMField& typPartii = pole(u"TypPartii");
        if (typPartii.GetIsNull()) {
            sprawdz(w.TypPartii == -1, 20);
        } else {
            sprawdz(w.TypPartii != -1, 21);
            sprawdz(typPartii.GetAsInteger() == w.TypPartii, 22);
            sprawdz(calkowita(pole(u"TowIdWPartii")) == w.TowId, 23);
            sprawdz(TxTools::Trim(pole(u"Cecha1").GetAsString()) == TxTools::Trim(w.Cecha1), 24);
            sprawdz(TxTools::Trim(pole(u"Cecha2").GetAsString()) == TxTools::Trim(w.Cecha2), 25);
            sprawdz(PorownajDateZPolem(pole(u"DataWazn"), w.DataWazn), 26);
        }
        // Settlements refer to a line by Kolejnosc, not by its place in FWezly, so the index
        // translates one into the other. The first line with a given Kolejnosc is kept.
        if (!indeks.Contains(w.Kolejnosc))
            indeks.Set(w.Kolejnosc, int(n));
        oczekiwaneRozliczenia += w.PodajLiczbeRozliczen();
        q.Next();
    }

    OtworzZapytanie(*FWykazy->Baza, q,
                    u"select * from RozliczeniePartii where RozDokId = :Dok\r\n"
                    "order by RozDokId, RozKolejnosc, PrtDokId, PrtKolejnosc"_s,
                    {{u"Dok"_s, dokId}});
    // Checks in one direction, that each stored settlement is a wanted one with the right
    // quantity. The countdown covers the other direction.
    for (q.First(); !q.GetEof(); q.Next()) {
        const int n = indeks.Get(calkowita(pole(u"RozKolejnosc")));
        // A negative place means that no remembered line has this RozKolejnosc.
        sprawdz(n >= 0, 27);
        Currency ilosc;
        sprawdz(FWezly[size_t(n)]->ZnajdzRozliczenie(calkowita(pole(u"PrtDokId")), calkowita(pole(u"PrtKolejnosc")),
                                                     ilosc),
                28);
        sprawdz(Zero4(ilosc - pole(u"Rozliczenie").GetAsCurrency()), 29);
        --oczekiwaneRozliczenia;
    }
    q.Close();
    // The count began at the number of settlements wanted and fell by one for each row read. With
    // 3 wanted and 2 stored, 1 is left and error 30 is raised; a negative rest means more rows
    // than wanted and raises error 31.
    sprawdz(oczekiwaneRozliczenia <= 0, 30);
    sprawdz(oczekiwaneRozliczenia >= 0, 31);

    // Reads without row locks, as nothing is written afterwards. A goods item is compared only on
    // the side where it is expected, hence the tests for a negative index.
    CzytajStany(false, [&](int towId, int mag, Currency stan) {
        const int i = mag == FPoprzedni.MagId ? FPoprzedni.Indeks(towId) : -1;
        const int j = mag == FAktualny.MagId ? FAktualny.Indeks(towId) : -1;
        sprawdz(i < 0 || Zero4(stan - FPoprzedni.Stany[size_t(i)]), 32);
        sprawdz(j < 0 || Zero4(stan - FAktualny.Stany[size_t(j)]), 33);
    });
}
