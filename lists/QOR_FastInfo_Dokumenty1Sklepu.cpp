/*
 * Loads and keeps the documents of one store, either own documents or one shop's replicas.
 * WczytajBrakujace sifts out ids already held and cuts the rest into batches, PodajSQL writes a
 * select for the owner's chosen columns, and Wczytaj binds the ids, runs it and turns rows into
 * records. FIndeks maps a document's key to its position in FRekordy: DokId for own documents,
 * SklepDokId for replicas. PodajSQL and Wczytaj are tied by column aliases, so an alias changed in
 * one must change in the other.
 */
#include "lists/QOR_FastInfo_Dokumenty1Sklepu.h"

#include "config/DmQORWDWykazy.h"
#include "lists/QOR_FastInfo_Dokumenty.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MSqlKursor.h"
#include "platform/korvel/MSqlPolaczenie.h"
#include "platform/korvel/MacSetOfCoords.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/korvel/xTools.h"
#include "platform/korvel/xfTools.h"

#include "platform/qordb/QORBazaDanych.h"
#include <QStringList>
#include <limits>
#include <optional>

namespace
{
// Must not exceed the number of names NazwyIdentyfikatorow builds, as Wczytaj turns away a batch
// that is longer than that list.
constexpr int NajwiecejWZapytaniu = 255;

// The ids are bound in their order: every full batch is then one statement the connection keeps prepared.
QString Identyfikatory(const std::vector<int>& idy)
{
    QString t;
    for (size_t i = 0; i < idy.size(); ++i) {
        // Breaks the line before every sixteenth id: 18 ids give :Id0 to :Id15 on one line and
        // :Id16, :Id17 on the next.
        t += i == 0 ? QStringLiteral(" ") : i % 16 == 0 ? QStringLiteral(",\r\n ") : QStringLiteral(", ");
        t += QStringLiteral(":Id") + QString::number(i);
    }
    return t;
}

const QStringList& NazwyIdentyfikatorow()
{
    // Built once and shared by all batches. The names lack the colon that the statement text puts
    // before them, and otherwise have to match it.
    static const QStringList nazwy = [] {
        QStringList n;
        for (int i = 0; i < 255; ++i)
            n << QStringLiteral("Id") + QString::number(i);
        return n;
    }();
    return nazwy;
}

} // namespace

TQOR_FastInfo_Dokumenty1Sklepu::TQOR_FastInfo_Dokumenty1Sklepu(TQOR_FastInfo_Dokumenty& wlasciciel,
                                                               int nrSklepu)
    : FWlasciciel(wlasciciel), FNrSklepu(nrSklepu)
{
}

int TQOR_FastInfo_Dokumenty1Sklepu::WczytajBrakujace(TDmQORWDWykazy* wykazy, const TMacSetOfIntegers& idy)
{
    // Has to come before any PodajSQL, which reads the flags this sets in the owner.
    FWlasciciel.UstalRodzajBazy(wykazy);
    int dostepne = 0;
    std::vector<int> paczka;
    paczka.reserve(NajwiecejWZapytaniu);
    // The text depends on the columns, the kind of database and the number of ids only: every full batch
    // of the call runs the same one.
    QString pelna;
    for (int id : idy.Values()) {
        // Negative ids mean no document; they are neither fetched nor counted.
        if (id < 0)
            continue;
        // A held document counts as available but is not read again. It keeps the columns of its
        // first fetch, so a number added to Kolumny later does not reach it until the owner's
        // Wyczysc.
        if (FIndeks.Contains(id)) {
            ++dostepne;
            continue;
        }
        paczka.push_back(id);
        // 600 new ids make batches of 255, 255 and 90: the first two share one text, the last gets
        // its own below.
        if (int(paczka.size()) == NajwiecejWZapytaniu) {
            if (pelna.isEmpty())
                pelna = PodajSQL(wykazy, paczka);
            dostepne += Wczytaj(wykazy, paczka, pelna);
            paczka.clear();
        }
    }
    if (!paczka.empty())
        dostepne += Wczytaj(wykazy, paczka);
    return dostepne;
}

QString TQOR_FastInfo_Dokumenty1Sklepu::PodajSQL(TDmQORWDWykazy* wykazy, const std::vector<int>& idy) const
{
    const TMacSetOfIntegers& k = FWlasciciel.Kolumny;
    const auto jest = [&](int n) { return k.Contains(n); };
    const bool sklep = FNrSklepu >= 0;
    // Plain columns of own documents go unprefixed, while the subqueries further down use pd,
    // which always names the outer table because they must refer to its row.
    const QString p = sklep ? QStringLiteral("SD.") : QString();
    const QString nl = QStringLiteral("\r\n");
    const bool bazaSklepu = FWlasciciel.FBazaSklepu;
    const bool centrala = !bazaSklepu && FWlasciciel.FCentrala;
    QString s = sklep ? QStringLiteral("/* SZYBKIE DANE DLA PORCJI REPLIK DOKUMENTOW SKLEPU */\r\nselect\r\n")
                      : QStringLiteral("/* SZYBKIE DANE DLA PORCJI DOKUMENTOW WLASNYCH */\r\nselect\r\n");
    static const char* const Proste[] = {"NrDok", "Aktywny", "TypDok", "Data", "DataDod", "DataPom"};
    QString linia;
    // Each chosen column ends with a comma, even the last, because the key columns appended at the
    // end always close the list.
    for (int i = 0; i < 6; ++i)
        if (jest(i))
            linia += QLatin1Char(' ') + p + QString::fromLatin1(Proste[i]) + QLatin1Char(',');
    s += linia + nl;
    linia.clear();
    if (jest(6))
        linia += sklep ? QStringLiteral(" SD.SklepMagId,") : QStringLiteral(" MagId,");
    // A replica row carries its cash desk itself; for an own document it is looked up in DokKasa.
    // The alias KasaId is what Wczytaj searches for.
    if (jest(7))
        linia += sklep
                     ? QStringLiteral(" SD.SklepKasaId,")
                     : QStringLiteral(" (select top 1 KasaId from DokKasa where DokId = D.DokId) as KasaId,");
    s += linia + nl;
    // A replica yields two ids: the shop's own SklepKontrId and the KontrId that SklepKontr maps
    // it to, null where there is no mapping.
    if (jest(8))
        s += sklep ? QStringLiteral(" SD.SklepKontrId,  (select top 1 KontrId from SklepKontr where SklepId "
                                    "= SD.SklepId and "
                                    "SklepKontrId = SD.SklepKontrId) as KontrId,\r\n")
                   : QStringLiteral(
                         " (select top 1 KontrId from DokKontr where DokId = D.DokId) as KontrId,\r\n");
    // The payer follows the same pattern, except that an own document takes it from the DokDodKth
    // row with Znaczenie = 1.
    if (jest(25))
        s += sklep ? QStringLiteral(" SD.SklepPlatnikId,  (select top 1 KontrId from SklepKontr where "
                                    "SklepId = SD.SklepId and "
                                    "SklepKontrId = SD.SklepPlatnikId) as PlatnikId,\r\n")
                   : QStringLiteral(
                         " (select top 1 KontrId from DokDodKth where DokId = D.DokId and Znaczenie = 1) as "
                         "PlatnikId,\r\n");
    linia.clear();
    // Column numbers 9 to 16 stand for Opcja1 to Opcja8, so 11 selects Opcja3.
    for (int i = 1; i <= 8; ++i)
        if (jest(8 + i))
            linia += QLatin1Char(' ') + p + QStringLiteral("Opcja") + QString::number(i) + QLatin1Char(',');
    s += linia + nl;
    if (jest(23))
        s += QLatin1Char(' ') + p + QStringLiteral("TerminPlat,") + (sklep ? nl : QString());
    if (jest(17))
        s += QLatin1Char(' ') + p + QStringLiteral("DoZaplaty,\r\n");
    const QString pd = sklep ? QStringLiteral("SD.") : QStringLiteral("D.");
    // What the shops' settlement replicas paid of this head-office document.
    const auto replikiRozliczen = [&](const QString& pole, bool inneSklepy) {
        // The sum of no rows is null, and coalesce makes it 0.0 so that the whole total does not
        // become null. With inneSklepy the current replica's shop is left out of the sum.
        return QStringLiteral("  + coalesce(\r\n   (select sum(SDRS.") + pole +
               QStringLiteral(") from SklepDok SDRS, Dok DRS\r\n    where SDRS.DokId = ") + pd +
               QStringLiteral("DokId") +
               (inneSklepy ? QStringLiteral(" and SDRS.SklepId <> SD.SklepId") : QString()) +
               QStringLiteral(
                   " and SDRS.Aktywny <> 0\r\n    and SDRS.TypDok = 15 and SDRS.DokId = DRS.DokId\r\n"
                   "    and DRS.TypDok = 15 and DRS.Opcja4 <> 0), 0.0)\r\n");
    };
    const auto zaplacono = [&](const QString& pole, const QString& rozliczenie, const QString& kwota,
                               const QString& alias) {
        // The total starts from the document's own field, and what is added depends on the place.
        // A replica adds the settlements of its head-office document and the other shops'
        // replicas; an own document adds the kwota field in a shop's database, the shops' replicas
        // at the head office, and nothing elsewhere. Hence rozliczenie matters only for replicas
        // and kwota only in a shop's database.
        QString t = QLatin1Char(' ') + pd + pole + nl;
        if (sklep) {
            t += QStringLiteral("  + coalesce(\r\n   (select sum(CPR.") + rozliczenie +
                 QStringLiteral(
                     ") from Dok DCPR, Rozlicza CPR, Dok CPRD\r\n"
                     "    where DCPR.DokId = SD.DokId and CPR.DokId = CPRD.DokId and CPRD.Aktywny <> 0\r\n"
                     "    and   DCPR.TypDok = 65 and DCPR.DokId = CPR.RozliczanyDokId), 0.0)\r\n") +
                 replikiRozliczen(pole, true);
        } else if (bazaSklepu) {
            t += QStringLiteral("  + coalesce(D.") + kwota + QStringLiteral(", 0.0)\r\n");
        } else if (centrala) {
            t += replikiRozliczen(pole, false);
        }
        return t + QStringLiteral("  as ") + alias + QStringLiteral(",\r\n");
    };
    if (jest(18))
        s += zaplacono(QStringLiteral("Zaplacono"), QStringLiteral("Rozliczenie"), QStringLiteral("Kwota12"),
                       QStringLiteral("Zaplacono"));
    // The first following document of the type, through the links of own documents or of the shop; the
    // link takes its own alias, as the VAT-due expressions of the list name them.
    const auto nastepny = [&](const QString& alias, const QString& z, const QString& pole, int typ) {
        // With DZal, Zal and type 41 this selects from Dok DZal joined to Zaleznosc Zal, where
        // Zal.PoprzedniDokId is the outer document and Zal.DokId the following one.
        if (!sklep)
            return QStringLiteral("(select top 1 ") + alias + QLatin1Char('.') + pole +
                   QStringLiteral(" from Dok ") + alias + QStringLiteral(", Zaleznosc ") + z +
                   QStringLiteral(" where ") + z + QStringLiteral(".PoprzedniDokId = D.DokId and ") + z +
                   QStringLiteral(".DokId = ") + alias + QStringLiteral(".DokId and ") + alias +
                   QStringLiteral(".TypDok = ") + QString::number(typ) + QLatin1Char(')');
        // Replica aliases get an S in front, so DZal becomes SDZal. A replica is identified by
        // shop and document id together, so both parts are compared on each side of the link.
        const QString a = QLatin1Char('S') + alias;
        const QString sz = QLatin1Char('S') + z;
        return QStringLiteral("(select top 1 ") + a + QLatin1Char('.') + pole +
               QStringLiteral(" from SklepDok ") + a + QStringLiteral(", SklepZaleznosc ") + sz +
               QStringLiteral(" where ") + sz + QStringLiteral(".PoprzedniSklepDokId = SD.SklepDokId and ") +
               sz + QStringLiteral(".PoprzedniSklepId = SD.SklepId and ") + sz +
               QStringLiteral(".SklepDokId = ") + a + QStringLiteral(".SklepDokId and ") + sz +
               QStringLiteral(".SklepId = ") + a + QStringLiteral(".SklepId and ") + a +
               QStringLiteral(".TypDok = ") + QString::number(typ) + QLatin1Char(')');
    };
    const auto zaliczkowe = [&](const QString& pole, bool ujemne, const QString& alias) {
        // Type 34 gives its own amount less that of a following type 41, or of a type 35 when
        // there is no 41: 230 with a following 100 gives 130. Type 33 with Opcja4 set takes the
        // amount of the following 41 instead of its own.
        QString t = QStringLiteral(" (case\r\n  when ") + pd + QStringLiteral("TypDok = 34\r\n   then ") +
                    pd + pole + QStringLiteral(" - coalesce(\r\n    ") +
                    nastepny(QStringLiteral("DZal"), QStringLiteral("Zal"), pole, 41) +
                    QStringLiteral(",\r\n    ") +
                    nastepny(QStringLiteral("DNast"), QStringLiteral("Z"), pole, 35) +
                    QStringLiteral(")\r\n  when ") + pd + QStringLiteral("TypDok = 33 and ") + pd +
                    QStringLiteral("Opcja4 <> 0\r\n   then ") +
                    nastepny(QStringLiteral("DZal"), QStringLiteral("Zal"), pole, 41) + nl;
        // Reverses the sign for the listed types; asked for with Podatek, not with Kwota6. These
        // types do not overlap the branches above, so their position in the case does not matter.
        if (ujemne)
            t += QStringLiteral("  when ") + pd +
                 QStringLiteral("TypDok in (26, 2, 91, 82, 31)\r\n   then -") + pd + pole + nl;
        return t + QStringLiteral("  else ") + pd + pole + QStringLiteral("\r\n  end) as ") + alias +
               QStringLiteral(",\r\n");
    };
    if (jest(19))
        s += zaliczkowe(QStringLiteral("Podatek"), true, QStringLiteral("DoZaplatyPodatek"));
    if (jest(20))
        s += zaplacono(QStringLiteral("ZaplaconoPodatek"), QStringLiteral("RozliczeniePodatku"),
                       QStringLiteral("Kwota11"), QStringLiteral("ZaplaconoPodatek"));
    if (jest(21))
        s += zaliczkowe(QStringLiteral("Kwota6"), false, QStringLiteral("MinVatMPP"));
    // Only the presence of a value counts here: Wczytaj makes a flag of it and drops the id. An
    // own document checks its payer, or its contractor when it has no payer. A replica checks the
    // head office's KontrOpis when the replication option is on, and the shop's SklepKontrOpis
    // otherwise.
    if (jest(22)) {
        const QString zero = TxTools::ToDBField(QStringLiteral("0"));
        if (!sklep)
            s += QStringLiteral(
                     " (select KO.KontrId from KontrOpis KO \r\n"
                     "      where KO.KontrId = coalesce( (select top 1 DDK.KontrId from DokDodKth DDK where "
                     "DDK.DokId = D.DokId and DDK.Znaczenie = 1) \r\n"
                     "                          ,(select top 1 DK.KontrId from DokKontr DK where DK.DokId = "
                     "D.DokId) ) \r\n"
                     "      and KO.Znaczenie = 130\r\n"
                     "      and KO.Tekst = ") +
                 zero + QStringLiteral(") as KontrNiezweryfikowany, \r\n");
        else if (FWlasciciel.FOpcjaPodatnikaVat)
            s += QStringLiteral(
                     " (select top 1 KO.KontrId from KontrOpis KO, SklepKontr SK\r\n"
                     "      where SK.SklepId = SD.SklepId and SK.SklepKontrId = SD.SklepPlatnikId\r\n"
                     "      and KO.KontrId = SK.KontrId and KO.Znaczenie = 130\r\n"
                     "      and KO.Tekst = ") +
                 zero + QStringLiteral(") as KontrNiezweryfikowany, \r\n");
        else
            s += QStringLiteral(
                     " (select top 1 SKO.SklepKontrId from SklepKontrOpis SKO\r\n"
                     "      where SKO.SklepId = SD.SklepId and SKO.SklepKontrId = SD.SklepPlatnikId\r\n"
                     "      and SKO.Znaczenie = 130\r\n"
                     "      and SKO.Tekst = ") +
                 zero + QStringLiteral(") as KontrNiezweryfikowany, \r\n");
    }
    if (jest(24))
        s +=
            sklep
                ? QStringLiteral(
                      " (select top 1 TD.Tekst from SklepTekstDok TD where TD.SklepDokId = SD.SklepDokId and "
                      "TD.SklepId = SD.SklepId and TD.Znaczenie = 28) as DotyczyDok, \r\n")
                : QStringLiteral(
                      " (select top 1 TD.Tekst from TekstDok TD where TD.DokId = D.DokId and TD.Znaczenie = "
                      "28) as DotyczyDok, \r\n");
    // The keys are selected whatever Kolumny holds, since Wczytaj cannot file a row without them.
    // They carry no trailing comma and so must stay last.
    if (sklep)
        s += QStringLiteral(" SD.SklepDokId, SD.DokId\r\nfrom SklepDok SD\r\nwhere SD.SklepId = ") +
             QString::number(FNrSklepu) + QStringLiteral("\r\nand   SD.SklepDokId in (") +
             Identyfikatory(idy) + QLatin1Char(')');
    else
        s += QStringLiteral(" D.DokId\r\nfrom Dok D\r\nwhere D.DokId in (") + Identyfikatory(idy) +
             QLatin1Char(')');
    return s;
}

int TQOR_FastInfo_Dokumenty1Sklepu::Wczytaj(TDmQORWDWykazy* wykazy, const std::vector<int>& idy)
{
    // Checked before the text is built, so an empty batch never produces an empty "in ()" list.
    if (idy.empty() || idy.size() > size_t(NazwyIdentyfikatorow().size()))
        return 0;
    return Wczytaj(wykazy, idy, PodajSQL(wykazy, idy));
}

int TQOR_FastInfo_Dokumenty1Sklepu::Wczytaj(TDmQORWDWykazy* wykazy, const std::vector<int>& idy,
                                            const QString& sql)
{
    if (idy.empty() || idy.size() > size_t(NazwyIdentyfikatorow().size()))
        return 0;
    TKMQuery q;
    wykazy->PodajBazeDanych()->PowiazQuery(q);
    TMSqlParametryWgKolejnosci parametry;
    parametry.Rezerwuj(qsizetype(idy.size()));
    // The i-th id goes under the name Id followed by i, the placeholder Identyfikatory wrote at
    // that place, so the text and the parameters must come from batches of equal length.
    for (size_t i = 0; i < idy.size(); ++i)
        parametry.Dodaj(NazwyIdentyfikatorow()[qsizetype(i)], idy[i]);
    // Counted before the statement is opened, so one that fails to open is counted as well.
    ++FWlasciciel.LiczbaZapytan;
    // Forward only, straight from the connection's cursor.
    auto kursor = q.GetPolaczenie()->Otworz(sql, parametry);
    const bool sklep = FNrSklepu >= 0;
    // Columns by name once per statement; an absent one (-1) leaves the default.
    const auto kolumna = [&](const QString& n) {
        // Compares without regard to case, so the server may return the names in another case than
        // the statement wrote them.
        for (int i = 0; i < kursor->GetLiczbaKolumn(); ++i)
            if (kursor->GetNazwaKolumny(i).compare(n, Qt::CaseInsensitive) == 0)
                return i;
        return -1;
    };
    const auto k = [&](const char* nazwa) { return kolumna(QString::fromLatin1(nazwa)); };
    const int cNr = k("NrDok"), cAktywny = k("Aktywny"), cTyp = k("TypDok"), cData = k("Data"),
              cDataDod = k("DataDod"), cDataPom = k("DataPom");
    // The same record field is filled from a differently named column for a replica: MagId then
    // holds the shop's warehouse id.
    const int cMag = k(sklep ? "SklepMagId" : "MagId"), cKasa = k(sklep ? "SklepKasaId" : "KasaId");
    const int cSklepKontr = sklep ? k("SklepKontrId") : -1, cKontr = k("KontrId");
    const int cSklepPlatnik = sklep ? k("SklepPlatnikId") : -1, cPlatnik = k("PlatnikId");
    std::array<int, 8> cOpcje{};
    for (int i = 0; i < 8; ++i)
        cOpcje[size_t(i)] = kolumna(QStringLiteral("Opcja") + QString::number(i + 1));
    const int cDoZaplaty = k("DoZaplaty"), cZaplacono = k("Zaplacono"),
              cDoZaplatyPodatek = k("DoZaplatyPodatek"), cZaplaconoPodatek = k("ZaplaconoPodatek"),
              cMinVat = k("MinVatMPP"), cNiezweryfikowany = k("KontrNiezweryfikowany"),
              cTermin = k("TerminPlat"), cDotyczy = k("DotyczyDok"), cDokId = k("DokId"),
              cSklepDokId = sklep ? k("SklepDokId") : -1;
    QVariantList w;
    // Covers both a column that was not requested and a null value. It captures w by reference, so
    // the one set of helpers reads whichever row the cursor filled last.
    const auto jest = [&](int c) { return c >= 0 && c < w.size() && !TMField::CzyNull(w[c]); };
    const auto liczba = [&](int c, int domyslna) {
        return jest(c) ? TMField::NaInt(w[c]) : domyslna;
    };
    // A number no amount holds is NaN, as in the list's rows (TKwotyNieczytelne): it stops no load.
    const auto kwota = [&](int c) {
        // An absent or null amount becomes 0, so a zero in the record does not tell whether the
        // column was fetched.
        if (!jest(c))
            return 0.0;
        const std::optional<Currency> k = TMField::KwotaWZakresie(w[c]);
        return k ? TxfTools::Round(*k, 2).ToDouble() : std::numeric_limits<double>::quiet_NaN();
    };
    const auto data = [&](int c) { return jest(c) ? TMField::NaDateTime(w[c]) : TDateTime(); };
    int wczytane = 0;
    while (kursor->Nastepny(w)) {
        const int dokId = liczba(cDokId, -1);
        const int sklepDokId = sklep ? liczba(cSklepDokId, -1) : -1;
        // Replicas are filed by the shop's document id, because that is the id the callers ask
        // with; their DokId is stored but may be -1.
        const int klucz = sklep ? sklepDokId : dokId;
        // Skips rows without a key and documents already held, so a repeated row neither replaces
        // a record nor raises the count.
        if (klucz < 0 || FIndeks.Contains(klucz))
            continue;
        auto r = std::make_unique<TQORFastInfo_DaneDok>();
        r->NrSklepu = FNrSklepu;
        r->DokId = dokId;
        r->SklepDokId = sklepDokId;
        if (jest(cNr))
            r->NrDok = TMField::NaTekst(w[cNr]);
        // Without the column the record keeps its default; with the column present, a null reads
        // as not active.
        if (cAktywny >= 0)
            r->Aktywny = liczba(cAktywny, 0) != 0;
        if (cTyp >= 0)
            r->TypDok = liczba(cTyp, 0);
        r->Data = data(cData);
        r->DataDod = data(cDataDod);
        r->DataPom = data(cDataPom);
        // Ids that are null or were not fetched become -1, as 0 could be taken for an id.
        r->MagId = liczba(cMag, -1);
        r->KasaId = liczba(cKasa, -1);
        r->SklepKontrId = liczba(cSklepKontr, -1);
        r->KontrId = liczba(cKontr, -1);
        r->SklepPlatnikId = liczba(cSklepPlatnik, -1);
        r->PlatnikId = liczba(cPlatnik, -1);
        for (int i = 0; i < 8; ++i)
            r->Opcje[size_t(i)] = liczba(cOpcje[size_t(i)], 0);
        r->DoZaplaty = kwota(cDoZaplaty);
        r->Zaplacono = kwota(cZaplacono);
        r->DoZaplatyPodatek = kwota(cDoZaplatyPodatek);
        r->ZaplaconoPodatek = kwota(cZaplaconoPodatek);
        r->MinVatMPP = kwota(cMinVat);
        // Any non-null value sets the flag; with column 22 not requested it stays false.
        r->PlatnikNiezweryfikowany = jest(cNiezweryfikowany);
        r->TerminPlat = liczba(cTermin, 0);
        if (jest(cDotyczy))
            r->DotyczyDok = TMField::NaTekst(w[cDotyczy]);
        // Set before push_back, when the size equals the position the record is about to get.
        FIndeks.Set(klucz, int(FRekordy.size()));
        FRekordy.push_back(std::move(r));
        ++wczytane;
    }
    return wczytane;
}

const TQORFastInfo_DaneDok* TQOR_FastInfo_Dokumenty1Sklepu::Podaj(int id) const
{
    const int n = FIndeks.Get(id, -1);
    // The records are held by pointer, so the address returned stays valid while further batches
    // are loaded, until the store itself is cleared away.
    return n < 0 ? nullptr : FRekordy[size_t(n)].get();
}

void TQOR_FastInfo_Dokumenty1Sklepu::PodajIdentyfikatory(TMacSetOfIntegers& idy) const
{
    // Gives DokId, the key of own documents; the owner calls this on its store -1.
    for (const auto& r : FRekordy)
        idy.Add(r->DokId);
}

void TQOR_FastInfo_Dokumenty1Sklepu::PodajPary(TMacSetOfCoords& pary) const
{
    // Yields shop number and SklepDokId, the same form of pair that the owner's WczytajPary takes.
    for (const auto& r : FRekordy)
        pary.Add(FNrSklepu, r->SklepDokId);
}
