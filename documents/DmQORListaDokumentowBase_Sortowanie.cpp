/*
 * Decides which column a document list may be sorted by and builds SQL fragments for it.
 * UstawPoleSortowania lets SprawdzPoleSortowania match a requested name against the fixed fields,
 * numbered texts, additional amounts and related-document columns, and keeps the accepted spelling
 * in PoleSortowania. KolejnoscSortowania later walks the same sources in the same order and hands
 * the match to PodajKolejnoscSortowania, or falls back to the date order. The two walks must stay
 * in step: a field known only to the first would sort by date alone. PodajZrodloPowiazanych stands
 * apart and writes the tables and joins that reach related documents.
 */
#include "documents/DmQORListaDokumentowBase.h"
#include "documents/StanZapytaniaDokumentow.h"
#include "platform/korvel/MacSetOfIntegers.h"

using namespace Qt::StringLiterals;

namespace DmQORListaDokumentowBase_Sortowanie_detail
{

// Outer blanks and letter case do not count, so " nrdok " and "NrDok" are the same field.
bool TaSamaNazwa(const QString& a, const QString& b)
{
    return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0;
}

// A caption made of blanks alone counts as no caption.
bool Jest(const QString& naglowek)
{
    return !naglowek.trimmed().isEmpty();
}

} // namespace DmQORListaDokumentowBase_Sortowanie_detail

// Returns true when the list, in its present state, can be sorted by nazwa, and then rewrites
// nazwa in the list's own spelling. On refusal nazwa stays as it came. Captions and flags are
// gathered first because the rule table evaluates its conditions while it is being built.
bool TDmQORListaDokumentowBase::SprawdzPoleSortowania(QString& nazwa)
{
    using namespace DmQORListaDokumentowBase_Sortowanie_detail;
    QString doZaplaty, zaplacono, doZaplatyPodatek, zaplaconoPodatek;
    // Just the captions matter here. The returned flag, which the settlement text handlers use to
    // turn the sign, is ignored.
    RozliczeniaKolumny(doZaplaty, zaplacono);
    RozliczeniaKolumnyVAT(doZaplatyPodatek, zaplaconoPodatek);
    QString przych, rozch, netto, brutto, nettoDet, bruttoDet, vat;
    bool odlicz = false;
    // The captions come back through the reference parameters and are judged by Jest in the table
    // below; odlicz is there for the call and is not read.
    WidoczneKolumnyKwot(false, przych, rozch, netto, brutto, nettoDet, bruttoDet, vat, odlicz);
    QString nettoMag, bruttoMag, rabatProc, rabatCal, marzaProc, marzaKwot;
    WidoczneKolumnyMag(false, nettoMag, bruttoMag);
    WidoczneKolumnyRabatu(false, rabatProc, rabatCal);
    WidoczneKolumnyMarzy(false, marzaProc, marzaKwot);
    bool ukryta = false;
    // A caption that is given counts as shown even when the list reports the column hidden.
    bool opcje[8];
    // NazwaOpcji counts from 1 and the array from 0, so opcje[0] answers for Opcja1 and opcje[7]
    // for Opcja8.
    for (int i = 0; i < 8; ++i)
        opcje[i] = Jest(NazwaOpcji(i + 1, ukryta));
    const bool razem = Jest(NazwaRazem(ukryta));
    QString dataDod, dataPom, dniDoKonca, dniWIle;
    WidoczneKolumnyDat(false, dataDod, dataPom);
    const bool terminPlat = CzyKolumnaTerminuPlat(false);
    WidoczneKolumnyDni(false, dniDoKonca, dniWIle);
    int typAutora = 0;
    const bool kasjer = PodajTypDokumentuAutora(typAutora);

    struct TRegula {
        const char* Nazwa;
        // A column number to check with CzyKolumna, or -1 for a field that needs no such check,
        // such as DokId or Data.
        int Kolumna;
        bool Warunek;
    };
    const TRegula reguly[] = {
        {"DokId", -1, true},
        {"SklepDokId", -1, true},
        {"NrSklepu", -1, CzySklepowe()},
        {"Autor", 1, true},
        {"NazwaKontaBankowego", 69, true},
        {"NazwaBanku", 71, true},
        {"AdresBanku", 72, true},
        {"NumerKontaBankowego", 70, true},
        {"Data", -1, true},
        {"Zmiana", 2, true},
        {"NrDok", -1, true},
        {"NazwaKasy", 26, true},
        {"NumerKasy", 27, true},
        {"NazwaKontrahenta", 28, true},
        {"NIPKontrahenta", 29, true},
        {"CharakterKontrahenta", 30, true},
        {"SkrotKontrahenta", 52, true},
        {"BankKontrahenta", 54, true},
        {"KontoKontrahenta", 55, true},
        {"NazwaMagazynu", 53, true},
        {"NazwaMagazynPoczKon", 67, true},
        {"NazwaPlatnika", 57, true},
        {"NIPPlatnika", 58, true},
        {"DoZaplaty", 7, Jest(doZaplaty)},
        {"Zaplacono", 8, Jest(zaplacono)},
        {"Pozostalo", 9, Jest(doZaplaty) && Jest(zaplacono)},
        {"DoZaplatyPodatek", 65, Jest(doZaplatyPodatek)},
        {"ZaplaconoPodatek", 63, Jest(zaplaconoPodatek)},
        {"PrzychBrutto", 12, Jest(przych)},
        {"RozchBrutto", 13, Jest(rozch)},
        {"Netto", 14, Jest(netto)},
        {"Brutto", 15, Jest(brutto)},
        {"NettoDet", 16, Jest(nettoDet)},
        {"BruttoDet", 17, Jest(bruttoDet)},
        {"NettoMag", 18, Jest(nettoMag)},
        {"BruttoMag", 19, Jest(bruttoMag)},
        {"Vat", 21, Jest(vat)},
        {"RabatProc", 22, Jest(rabatProc)},
        {"RabatCalosciowy", 23, Jest(rabatCal)},
        {"MarzaKwot", 25, Jest(marzaKwot)},
        {"Opcja1", -1, opcje[0]},
        {"Opcja2", -1, opcje[1]},
        {"Opcja3", -1, opcje[2]},
        {"Opcja4", -1, opcje[3]},
        {"Opcja5", -1, opcje[4]},
        {"Opcja6", -1, opcje[5]},
        {"Opcja7", -1, opcje[6]},
        {"Opcja8", -1, opcje[7]},
        {"Razem", 20, razem},
        {"DataDod", 4, Jest(dataDod)},
        {"DataPom", 5, Jest(dataPom)},
        {"TerminPlat", 6, terminPlat},
        {"Kasjer", 32, kasjer},
        {"NrFaktury", 46, true},
        {"DniDoZakRekl", 47, Jest(dniDoKonca)},
        {"WIleDniZakRekl", 48, Jest(dniWIle)},
    };
    for (const TRegula& r : reguly) {
        const QString nazwaReguly = QLatin1String(r.Nazwa);
        // Name, column and condition must all hold. For "brutto" the rule with column 15 passes
        // when that column is on and its caption is not blank, and nazwa becomes "Brutto". A rule
        // that fails does not end the search, so the sources after the table are still tried.
        if (!TaSamaNazwa(nazwa, nazwaReguly) || (r.Kolumna >= 0 && !CzyKolumna(r.Kolumna)) || !r.Warunek)
            continue;
        // The invoice number is asked for only once its name and column have matched.
        if (r.Kolumna == 46 && !CzyNrFaktury())
            continue;
        nazwa = nazwaReguly;
        return true;
    }
    // Numbered texts run from 1 to 254, the range QueryFieldsTekstGetText also accepts. A number
    // has to belong to ZnaczeniaTekstow and have a caption before its name is compared.
    for (int n = 1; n <= 254; ++n) {
        if (!ZnaczeniaTekstow.Zawiera(n) || !Jest(NazwaTekstu(n, ukryta)))
            continue;
        const QString pole = u"Tekst"_s + QString::number(n);
        if (TaSamaNazwa(nazwa, pole)) {
            nazwa = pole;
            return true;
        }
    }
    bool flaga = false;
    QString wyrazenie, nazwa2, pole, naglowek;
    int kolumna = -1;
    // KwotaDod serves the additional amounts by index and ends the loop by returning false. Its
    // results land in the variables declared above, which are shared by all rounds.
    for (int i = 0; KwotaDod(i, flaga, wyrazenie, nazwa2, pole, naglowek, kolumna); ++i) {
        if (CzyKolumna(kolumna) && TaSamaNazwa(nazwa, pole)) {
            nazwa = pole;
            return true;
        }
    }
    TMacSetOfIntegers typy(100);
    TKolumnaPowiazana opis;
    // Same pattern as the amounts: the index grows until the call returns false. The call also
    // takes typy, which plays no part in checking the name.
    for (int j = 0; PodajKolumnyPowiazane(j, false, opis, typy); ++j) {
        if (opis.Dostepna && CzyKolumna(opis.Kolumna) && TaSamaNazwa(nazwa, opis.Pole)) {
            nazwa = opis.Pole;
            return true;
        }
    }
    return false;
}

bool TDmQORListaDokumentowBase::CzyPoleSortowania(const QString& nazwa)
{
    // The check rewrites its argument, so it works on a copy and the caller's name stays as it
    // was.
    QString kopia = nazwa;
    return SprawdzPoleSortowania(kopia);
}

// A blank name is accepted without a check and clears the sort field, after which
// KolejnoscSortowania yields the plain date order.
void TDmQORListaDokumentowBase::UstawPoleSortowania(const QString& nazwa)
{
    QString przycieta = nazwa.trimmed();
    // A name that differs from the current one at most in case or outer blanks changes nothing,
    // and the costly check is skipped.
    if (przycieta.compare(PoleSortowania.trimmed(), Qt::CaseInsensitive) == 0)
        return;
    // The accepted name is kept in the list's own spelling; a refusal keeps the sort field.
    if (przycieta.isEmpty() || SprawdzPoleSortowania(przycieta))
        PoleSortowania = przycieta;
}

// Returns the table list and the where conditions that lead from the current document to its
// related ones, without "select" or "from". The enclosing query must supply the current document
// under the alias D, or SD for shop documents; the related document is RD or SRD and the linking
// row R or SR. tabela and prefiks are pasted in as identifiers.
QString PodajZrodloPowiazanych(bool sklepowe, const TMacSetOfIntegers& typy, const QString& tabela,
                               const QString& prefiks, bool kierunek, bool poprzedni)
{
    QString t;
    if (sklepowe) {
        // With poprzedni set, the search starts from the predecessor of the current document,
        // which a subquery looks up, instead of from the document itself.
        const QString biezacy = poprzedni
                                    ? u"(select top 1  SZ.PoprzedniSklepDokId from SklepZaleznosc SZ where"
                                      u" SZ.SklepDokId = SD.SklepDokId and SZ.SklepId = SD.SklepId)"_s
                                    : u"SD.SklepDokId"_s;
        // Shop documents are matched on SklepDokId together with SklepId; dropping the SklepId
        // conditions would let documents of other shops join in.
        t = u"Sklep"_s + tabela + u" SR, SklepDok SRD where "_s;
        if (!kierunek)
            t += u" SR."_s + prefiks + u"SklepDokId = "_s + biezacy + u" and SR."_s + prefiks +
                 u"SklepId = SD.SklepId "_s +
                 u" and SR.SklepDokId = SRD.SklepDokId and SR.SklepId = SRD.SklepId "_s;
        else
            t += u" SR.SklepDokId = "_s + biezacy + u" and SR.SklepId = SD.SklepId "_s + u" and SR."_s +
                 prefiks + u"SklepDokId = SRD.SklepDokId "_s + u" and SR."_s + prefiks +
                 u"SklepId = SRD.SklepId "_s;
    } else {
        const QString biezacy =
            poprzedni ? u"(select top 1  Z.PoprzedniDokId from Zaleznosc Z where Z.DokId = D.DokId)"_s
                      : u"D.DokId"_s;
        t = tabela + u" R, Dok RD where "_s;
        // kierunek tells which side of the link holds the current document. With prefiks "Nad" and
        // kierunek false the conditions are R.NadDokid = D.DokId and R.DokId = RD.DokId; with true
        // they are R.DokId = D.DokId and R.NadDokId = RD.DokId.
        if (!kierunek)
            t += u" R."_s + prefiks + u"Dokid = "_s + biezacy + u" and R.DokId = RD.DokId "_s;
        else
            t += u" R.DokId = "_s + biezacy + u" and R."_s + prefiks + u"DokId = RD.DokId "_s;
    }
    // An empty set means no limit on the type, and the condition is left out because "in ()" is
    // not valid SQL. Types 1 and 30 add " and RD.TypDok in (1, 30) ".
    if (typy.GetCount() > 0) {
        QStringList kody;
        for (int i = 0; i < typy.GetCount(); ++i)
            kody.append(QString::number(typy.GetValues(i)));
        t += (sklepowe ? u" and SRD.TypDok in ("_s : u" and RD.TypDok in ("_s) + kody.join(u", "_s) + u") "_s;
    }
    return t;
}

// Builds the sort list without the words "order by", from up to three parts: the field, a Param
// column and the date pair. With alias and aliasDat "D.", pole "NrDok", rosnaco true, odwrotnie
// false and rodzaj -1 it gives "D.NrDok asc, D.Data desc, D.KolejnyWDniu desc".
QString PodajKolejnoscSortowania(const QString& alias, const QString& pole, bool rosnaco, bool odwrotnie,
                                 const QString& aliasDat, int rodzaj)
{
    QString t;
    if (!pole.trimmed().isEmpty())
        t = alias + pole + ((rosnaco != odwrotnie) ? u" asc"_s : u" desc"_s);
    // Kinds 1 to 6 select Param1 to Param6; another value, such as the default -1, adds nothing.
    // This part follows rosnaco and takes no notice of odwrotnie.
    if (rodzaj >= 1 && rodzaj <= 6) {
        if (!t.isEmpty())
            t += u", "_s;
        t += alias + u"Param"_s + QString::number(rodzaj) + (rosnaco ? u" asc"_s : u" desc"_s);
    }
    if (!aliasDat.trimmed().isEmpty()) {
        if (!t.isEmpty())
            t += u", "_s;
        // The dates run against rosnaco: an ascending field lists its equal rows from the latest
        // date down.
        const QString kierunek = rosnaco ? u" desc"_s : u" asc"_s;
        t += aliasDat + u"Data"_s + kierunek + u", "_s + aliasDat + u"KolejnyWDniu"_s + kierunek;
    }
    return t;
}

// Returns the sort list for PoleSortowania, using s to tell which columns the statement really
// has. The first rule that matches wins, and a stored field whose column is now missing drops
// through to the date order instead of naming a column that is not there.
QString TDmQORListaDokumentowBase::KolejnoscSortowania(const TStan& s)
{
    using namespace DmQORListaDokumentowBase_Sortowanie_detail;
    const bool sklepowe = CzySklepowe();
    const QString prefiks = sklepowe ? u"SD."_s : u"D."_s;
    const bool dir = Rosnaco;
    // Settlement amounts may be sorted the other way round; this direction applies to the five
    // settlement rules alone.
    const bool dirRozl = s.OdwrocKierunekRozliczen ? !dir : dir;
    // Influences whether a settlement amount is named with the document alias or bare. Zaplacono,
    // for example, gets "D." just with simple sorting outside shop lists, while DoZaplaty in shop
    // lists has the alias either way.
    const bool proste = CzyProsteSortowanieKwot();
    const QString pusty;
    // Alias, direction, sort kind and whether the date tie-breakers follow.
    struct TRegula {
        const char* Nazwa;
        bool Warunek;
        QString Alias;
        bool Kierunek;
        int Rodzaj = -1;
        // Off for DokId and the date fields. Data, for instance, already is the sort key, so the
        // date pair would repeat it.
        bool ZDatami = true;
    };
    auto k = [this](int n) { return CzyKolumna(n); };
    int typAutora = 0;
    const bool kasjer = PodajTypDokumentuAutora(typAutora);
    // The date rules take the opposite direction, like the date pair. With Rosnaco true and
    // RodzajData 2, Data gives "D.Data desc, D.Param2 desc". The entries of JestOpcja are used
    // from index 1, unlike the opcje array of the name check.
    const TRegula reguly[] = {
        {"SklepDokId", sklepowe, prefiks, dir},
        {"NrSklepu", sklepowe, u"S."_s, dir},
        {"DokId", !sklepowe, prefiks, dir, -1, false},
        {"Autor", k(1), pusty, dir},
        {"NazwaKontaBankowego", k(69), pusty, dir},
        {"NumerKontaBankowego", k(70), pusty, dir},
        {"NazwaBanku", k(71), pusty, dir},
        {"AdresBanku", k(72), pusty, dir},
        {"NrDok", true, prefiks, dir},
        {"Zmiana", k(2), prefiks, dir},
        {"NazwaKasy", k(26), pusty, dir},
        {"NumerKasy", k(27), pusty, dir},
        {"NazwaKontrahenta", k(28), pusty, dir},
        {"NIPKontrahenta", k(29), pusty, dir},
        {"NazwaPlatnika", k(57), pusty, dir},
        {"NIPPlatnika", k(58), pusty, dir},
        {"CharakterKontrahenta", k(30), pusty, dir},
        {"SkrotKontrahenta", k(52), pusty, dir},
        {"BankKontrahenta", k(54), pusty, dir},
        {"KontoKontrahenta", k(55), pusty, dir},
        {"NazwaMagazynu", k(53), pusty, dir},
        {"NazwaMagazynPoczKon", k(67), pusty, dir},
        {"DoZaplaty", k(7) && s.JestDoZaplaty, proste || sklepowe ? prefiks : pusty, dirRozl},
        {"Zaplacono", k(8) && s.JestZaplacono, proste && !sklepowe ? prefiks : pusty, dirRozl},
        {"Pozostalo", k(9) && s.JestZaplacono && s.JestDoZaplaty, pusty, dirRozl},
        {"DoZaplatyPodatek", k(65) && s.JestDoZaplatyPodatek, pusty, dirRozl},
        {"ZaplaconoPodatek", k(63) && s.JestZaplaconoPodatek, proste && !sklepowe ? prefiks : pusty, dirRozl},
        {"PrzychBrutto", k(12) && s.JestPrzychBrutto, pusty, dir},
        {"RozchBrutto", k(13) && s.JestRozchBrutto, pusty, dir},
        {"Netto", k(14) && s.JestNetto, pusty, dir},
        {"Brutto", k(15) && s.JestBrutto, pusty, dir},
        {"Vat", k(21) && s.JestVat, pusty, dir},
        {"NettoDet", k(16) && s.JestNettoDet, pusty, dir},
        {"BruttoDet", k(17) && s.JestBruttoDet, pusty, dir},
        {"NettoMag", k(18) && s.JestNettoMag, pusty, dir},
        {"BruttoMag", k(19) && s.JestBruttoMag, pusty, dir},
        {"Opcja1", s.JestOpcja[1], pusty, dir},
        {"Opcja2", s.JestOpcja[2], pusty, dir},
        {"Opcja3", s.JestOpcja[3], pusty, dir},
        {"Opcja4", s.JestOpcja[4], pusty, dir},
        {"Opcja5", s.JestOpcja[5], pusty, dir},
        {"Opcja6", s.JestOpcja[6], pusty, dir},
        {"Opcja7", s.JestOpcja[7], pusty, dir},
        {"Opcja8", s.JestOpcja[8], pusty, dir},
        {"Razem", k(20) && s.JestRazem, pusty, dir},
        {"NrFaktury", k(46) && CzyNrFaktury(), pusty, dir},
        {"Data", s.RodzajData >= 1 && s.RodzajData <= 6, prefiks, !dir, s.RodzajData, false},
        {"DataDod", k(4), prefiks, !dir, s.RodzajDataDod, false},
        {"DataPom", k(5), prefiks, !dir, s.RodzajDataPom, false},
        {"TerminPlat", k(6) && s.JestTerminPlat, prefiks, dir},
        // The day and cashier columns are selected only with their captions; without them the statement
        // has no such column to order by.
        {"DniDoZakRekl", k(47) && s.JestDniDoZakRekl, pusty, dir},
        {"WIleDniZakRekl", k(48) && s.JestWIleDniZakRekl, pusty, dir},
        {"RabatProc", k(22) && s.JestRabatProc, pusty, dir},
        {"RabatCalosciowy", k(23) && s.JestRabatCalosciowy, pusty, dir},
        {"MarzaKwot", k(25) && s.JestMarzaKwot, pusty, dir},
        {"Kasjer", k(32) && kasjer, pusty, dir},
    };
    const QString pole = PoleSortowania;
    for (const TRegula& r : reguly)
        if (r.Warunek && TaSamaNazwa(pole, QLatin1String(r.Nazwa)))
            return PodajKolejnoscSortowania(r.Alias, QLatin1String(r.Nazwa), r.Kierunek, false,
                                            r.ZDatami ? prefiks : QString(), r.Rodzaj);
    bool ukryty = false;
    for (int n = 1; n <= 254; ++n) {
        if (!ZnaczeniaTekstow.Zawiera(n) || !Jest(NazwaTekstu(n, ukryty)))
            continue;
        // Texts, additional amounts and related columns are ordered by their bare names, without a
        // table alias, and get the date pair behind them.
        const QString nazwa = u"Tekst"_s + QString::number(n);
        if (TaSamaNazwa(pole, nazwa))
            return PodajKolejnoscSortowania({}, nazwa, dir, false, prefiks, -1);
    }
    bool flaga = false;
    QString wyrazenie, nazwa2, poleKwoty, naglowek;
    int kolumna = -1;
    for (int i = 0; KwotaDod(i, flaga, wyrazenie, nazwa2, poleKwoty, naglowek, kolumna); ++i)
        if (CzyKolumna(kolumna) && TaSamaNazwa(pole, poleKwoty))
            return PodajKolejnoscSortowania({}, poleKwoty.trimmed(), dir, false, prefiks, -1);
    TMacSetOfIntegers typy(100);
    TKolumnaPowiazana opis;
    for (int j = 0; PodajKolumnyPowiazane(j, false, opis, typy); ++j)
        if (opis.Dostepna && CzyKolumna(opis.Kolumna) && TaSamaNazwa(pole, opis.Pole))
            return PodajKolejnoscSortowania({}, opis.Pole.trimmed(), dir, false, prefiks, -1);
    // Reached for an empty or unavailable sort field, and for Data when RodzajData is outside 1 to
    // 6. An empty pole leaves just the date pair, for example "D.Data desc, D.KolejnyWDniu desc"
    // with Rosnaco true.
    return PodajKolejnoscSortowania({}, {}, dir, false, prefiks, -1);
}
