/*
 * Fills the current row of a document list from a document object, and finds the additional
 * contractors and the related documents that stand behind a given column of that row. The copying
 * step writes the document's own values straight into the list's Query and uses a second query to
 * look up the author, cash desk and contractor by id. The two search methods first check that the
 * row has a document and that the asked column is one they serve, then read the ids with a query
 * of their own. Both return true only when something was found, and both switch tables and keys
 * depending on whether the list shows shop documents.
 */
#include "config/DmQORWDWykazy.h"
#include "documents/DmQORDokument.h"
#include "documents/DmQORListaDokumentowBase.h"
#include "framework/Liczby.h"
#include "framework/QORWDError.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MParam.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/qordb/QORBazaDanych.h"

using namespace Qt::StringLiterals;

namespace DmQORListaDokumentowBase_Powiazane_detail
{

// Leading blanks go; what trails stays, as in the list's own columns.
void UstawTekstLubNull(TMField& pole, const TMField* zrodlo)
{
    // A missing source and a null one are treated alike, so a caller whose lookup found no row can
    // pass nullptr to clear the field.
    if (zrodlo == nullptr || zrodlo->GetIsNull()) {
        pole.SetNull();
        return;
    }
    const QString tekst = zrodlo->GetAsString();
    // Only the front is cut: "  AB " becomes "AB ". Text made up of blanks alone ends as an empty
    // string, not as null.
    qsizetype i = 0;
    while (i < tekst.size() && tekst.at(i).isSpace())
        ++i;
    pole.SetAsString(tekst.mid(i));
}

// Integer counterpart of the text helper, with the same rule that nullptr or a null source clears
// the target.
void UstawLiczbeLubNull(TMField& pole, const TMField* zrodlo)
{
    if (zrodlo == nullptr || zrodlo->GetIsNull())
        pole.SetNull();
    else
        pole.SetAsInteger(zrodlo->GetAsInteger());
}

// The invoices that settle a document, for the settlement-invoice column.
constexpr int TypyFaktur[] = {33, 34, 31, 32, 36, 37, 40};

// The ids the correction-origin function gives as "12;15"; anything else in the text is refused, as the
// ids go on into a statement.
QList<int> RozbierzIdy(const QString& tekst)
{
    QList<int> idy;
    // Empty parts are skipped, so "12;15;" gives 12 and 15, and an empty text gives an empty list.
    // A part holding only blanks, as in "12; ;15", is not skipped: it trims to nothing, fails the
    // conversion and raises the error.
    for (const QString& czesc : tekst.split(u';', Qt::SkipEmptyParts)) {
        bool liczba = false;
        const int id = czesc.trimmed().toInt(&liczba);
        if (!liczba)
            throw EQORWDError(2000, nullptr,
                              u"Niepoprawny identyfikator dokumentu powiązanego: "_s + czesc.trimmed());
        idy.append(id);
    }
    return idy;
}

} // namespace DmQORListaDokumentowBase_Powiazane_detail

// The element must really be a TDmQORDokument, as the static cast does not check it. Fields are
// only assigned here; nothing in this method starts or posts an edit of the row.
void TDmQORListaDokumentowBase::PrzepiszElement(TDmQORElement& element)
{
    using namespace DmQORListaDokumentowBase_Powiazane_detail;
    auto& d = static_cast<TDmQORDokument&>(element);
    TKMQuery q;
    PodajBazeDanych()->PowiazQuery(q);
    q.SetForwardOnly(true);
    // One query serves all the lookups, so each call discards the previous result. Fields of q
    // must be copied before the next call, and read only when this returned true.
    auto szukaj = [&](const QString& sql, int id) {
        q.Close();
        q.SetSQL(sql);
        q.ParamByName(u"Id"_s).SetAsInteger(id);
        q.Open();
        return !q.GetEof();
    };

    const int uzId = d.PodajUzId();
    // The user id is written even when negative, while the author's name is then cleared without a
    // lookup.
    Query->FieldByName(u"UzId"_s).SetAsString(QString::number(uzId));
    TMField& autor = Query->FieldByName(u"Autor"_s);
    if (uzId >= 0 && szukaj(u"select Identyfikator from Uzytkownik where UzId = :Id"_s, uzId))
        UstawTekstLubNull(autor, &q.FieldByName(u"Identyfikator"_s));
    else
        autor.SetNull();

    Query->FieldByName(u"MagId"_s).SetAsInteger(d.PodajMagId());
    Query->FieldByName(u"Data"_s).SetAsDateTime(d.PodajDate());
    Query->FieldByName(u"NrDok"_s).SetAsString(d.PodajNrDok());
    Query->FieldByName(u"TypDok"_s).SetAsInteger(d.PodajTypDok());
    Query->FieldByName(u"Opcja4"_s).SetAsInteger(d.PodajOpcja4());
    Query->FieldByName(u"Aktywny"_s).SetAsInteger(d.CzyAktywny() ? 1 : 0);

    TMField& kasaId = Query->FieldByName(u"KasaId"_s);
    TMField& nazwaKasy = Query->FieldByName(u"NazwaKasy"_s);
    TMField& numerKasy = Query->FieldByName(u"NumerKasy"_s);
    const int kasa = d.PodajKasaId();
    // A negative id means no cash desk. All three fields are cleared together so that no name or
    // number from the row's earlier state stays behind.
    if (kasa < 0) {
        kasaId.SetNull();
        nazwaKasy.SetNull();
        numerKasy.SetNull();
    } else {
        kasaId.SetAsInteger(kasa);
        // The id stays in the row even when its cash desk is not found; just the name and number
        // become null.
        const bool jest = szukaj(u"select Nazwa, Numer from Kasa where KasaId = :Id"_s, kasa);
        UstawTekstLubNull(nazwaKasy, jest ? &q.FieldByName(u"Nazwa"_s) : nullptr);
        UstawLiczbeLubNull(numerKasy, jest ? &q.FieldByName(u"Numer"_s) : nullptr);
    }

    TMField& kontrId = Query->FieldByName(u"KontrId"_s);
    // Each row field with the column of Kontrahent it shows.
    const char* nazwy[5][2] = {{"NazwaKontrahenta", "Nazwa"},
                               {"CharakterKontrahenta", "Staly"},
                               {"SkrotKontrahenta", "Skrot"},
                               {"BankKontrahenta", "Bank"},
                               {"KontoKontrahenta", "Konto"}};
    // The order of the table above matters, because the code below picks entries by index: 0 is
    // the name, which may be masked, 1 is an integer, and 2 to 4 are texts.
    TMField* pola[5];
    for (int i = 0; i < 5; ++i)
        pola[i] = &Query->FieldByName(QLatin1String(nazwy[i][0]));
    const int kontrahent = d.PodajKontrId();
    if (kontrahent < 0) {
        kontrId.SetNull();
        for (TMField* p : pola)
            p->SetNull();
    } else {
        kontrId.SetAsInteger(kontrahent);
        const bool jest =
            szukaj(u"select Nazwa, Staly, Skrot, Bank, Konto, Osoba from Kontrahent where KontrId = :Id"_s,
                   kontrahent);
        // Without the right to persons' data the row shows a natural or undetermined person as the list
        // itself does.
        const bool osoba = jest && !WidziDaneOsob && !q.FieldByName(u"Osoba"_s).GetIsNull() &&
                           q.FieldByName(u"Osoba"_s).GetAsInteger() != 0;
        // Reads from the contractor row still open in q, so no other lookup may come between.
        // Without a row it gives nullptr, which makes the helpers clear the field.
        auto zrodlo = [&](int i) { return jest ? &q.FieldByName(QLatin1String(nazwy[i][1])) : nullptr; };
        if (osoba)
            pola[0]->SetAsString(u"<osoba fizyczna>"_s);
        else
            UstawTekstLubNull(*pola[0], zrodlo(0));
        UstawLiczbeLubNull(*pola[1], zrodlo(1));
        // For a masked person the short name, bank and account are cleared, while the integer
        // field above is still copied.
        for (int i = 2; i < 5; ++i)
            UstawTekstLubNull(*pola[i], osoba ? nullptr : zrodlo(i));
    }
    q.Close();

    TMField& platnik = Query->FieldByName(u"PlatnikId"_s);
    if (d.PodajPlatnikId() < 0)
        platnik.SetNull();
    else
        platnik.SetAsInteger(d.PodajPlatnikId());

    const Currency doZaplaty = d.PodajDoZaplaty();
    const Currency zaplacono = d.PodajZaplaconoLacznie();
    // The amount columns are optional: FindField gives a null pointer where the list lacks one,
    // and that amount is skipped. With 100.00 due and 30.00 paid, Pozostalo receives 70.00; an
    // overpaid document gives a negative amount.
    if (TMField* p = Query->FindField(u"DoZaplaty"_s))
        UstawKwoteWPolu(*p, doZaplaty);
    if (TMField* p = Query->FindField(u"Zaplacono"_s))
        UstawKwoteWPolu(*p, zaplacono);
    if (TMField* p = Query->FindField(u"Pozostalo"_s))
        UstawKwoteWPolu(*p, doZaplaty - zaplacono);
    const Currency doZaplatyVat = d.PodajDoZaplatyPodatek();
    if (TMField* p = Query->FindField(u"DoZaplatyPodatek"_s))
        UstawKwoteWPolu(*p, doZaplatyVat);
    // The paid tax is asked of the document only when the list has this column, and the remaining
    // tax is filled only along with it.
    if (TMField* p = Query->FindField(u"ZaplaconoPodatek"_s)) {
        const Currency zaplaconoVat = d.PodajZaplaconoPodatekLacznie(false);
        UstawKwoteWPolu(*p, zaplaconoVat);
        if (TMField* r = Query->FindField(u"PozostaloPodatek"_s))
            UstawKwoteWPolu(*r, doZaplatyVat - zaplaconoVat);
    }
}

bool TDmQORListaDokumentowBase::PodajKontrahentowDodatkowych(const QString& pole,
                                                             TMacSetOfIntegers& kontrahenci)
{
    const int id = PodajId();
    if (id < 0)
        return false;
    QString nazwa, naglowek;
    bool ukryta = false;
    PodajNazwyPowiazanych(nazwa, naglowek, ukryta);
    // A blank column name must be refused first, otherwise a blank argument would match it. Up to
    // this point the caller's set is untouched; it is cleared only once the column is known to
    // match.
    if (nazwa.trimmed().isEmpty() || pole.trimmed().compare(nazwa.trimmed(), Qt::CaseInsensitive) != 0)
        return false;
    kontrahenci.Clear();
    TKMQuery q;
    PodajBazeDanych()->PowiazQuery(q);
    q.SetForwardOnly(true);
    if (CzySklepowe()) {
        // A shop document is identified by its number together with the shop, so both go into the
        // condition. The range of Znaczenie includes both ends, 1000 and 9999.
        q.SetSQL(u"select KontrId from SklepDokDodKth where SklepDokId = :Id and SklepId = :Sklep"
                 " and Znaczenie >= 1000 and Znaczenie <= 9999"_s);
        q.ParamByName(u"Sklep"_s).SetAsInteger(PodajSklepId());
    } else {
        q.SetSQL(
            u"select KontrId from DokDodKth where DokId = :Id and Znaczenie >= 1000 and Znaczenie <= 9999"_s);
    }
    q.ParamByName(u"Id"_s).SetAsInteger(id);
    q.Open();
    for (; !q.GetEof(); q.Next())
        kontrahenci.Add(q.FieldByName(u"KontrId"_s).GetAsInteger());
    return kontrahenci.GetCount() > 0;
}

// The map is emptied before anything else, so every return of false leaves it empty.
bool TDmQORListaDokumentowBase::PodajDokumentyPowiazane(const QString& pole,
                                                        QMap<int, TQORDokIdTypDokOpcja>& dokumenty)
{
    using namespace DmQORListaDokumentowBase_Powiazane_detail;
    dokumenty.clear();
    const int id = PodajId();
    if (id < 0)
        return false;
    const bool sklepowe = CzySklepowe();
    TKolumnaPowiazana opis;
    TMacSetOfIntegers typy(100);
    // This column has a fixed description and does not go through the search below; the fields of
    // opis not set here keep their defaults.
    if (pole.trimmed().compare(u"NrFaktury"_s, Qt::CaseInsensitive) == 0) {
        opis.Kolumna = 46;
        opis.Tabela = u"Rozlicza"_s;
        opis.Prefiks = u"Rozliczany"_s;
        for (int t : TypyFaktur)
            typy.Add(t);
    } else {
        bool znaleziona = false;
        // Walks the column descriptions by index until one is available, present in the list and
        // named like the argument. The types are cleared on each turn so that those of a rejected
        // column do not mix in. The search ends without a match when the provider returns false.
        for (int j = 0; !znaleziona; ++j) {
            typy.Clear();
            if (!PodajKolumnyPowiazane(j, false, opis, typy))
                return false;
            znaleziona = opis.Dostepna && CzyKolumna(opis.Kolumna) &&
                         pole.trimmed().compare(opis.Pole.trimmed(), Qt::CaseInsensitive) == 0;
        }
    }
    const int sklep = PodajSklepId();
    TKMQuery q;
    PodajBazeDanych()->PowiazQuery(q);
    q.SetForwardOnly(true);
    QString sql;
    const QString korekta = opis.Kolumna == 49 ? WyrazenieFakturyKorOryg(true) : QString();
    // With an expression the work takes two statements: the first yields the ids as one text, the
    // second reads the type and option of those documents. The expression is evaluated over the
    // alias SD or D.
    if (!korekta.isEmpty()) {
        q.SetSQL(sklepowe
                     ? u"select "_s + korekta +
                           u" as DokIdsy from SklepDok SD where SD.SklepDokId = :Id and SD.SklepId = :Sklep"_s
                     : u"select "_s + korekta + u" as DokIdsy from Dok D where D.DokId = :Id"_s);
        q.ParamByName(u"Id"_s).SetAsInteger(id);
        if (sklepowe)
            q.ParamByName(u"Sklep"_s).SetAsInteger(sklep);
        q.Open();
        const QList<int> idy =
            q.GetEof() ? QList<int>() : RozbierzIdy(q.FieldByName(u"DokIdsy"_s).GetAsString());
        q.Close();
        if (idy.isEmpty())
            return false;
        // The ids are rebuilt from parsed integers, so the raw text never enters the statement:
        // "12;15" becomes "in (12, 15)". The list cannot be empty here, which would make the SQL
        // invalid.
        QStringList lista;
        for (int i : idy)
            lista.append(QString::number(i));
        sql =
            sklepowe
                ? u"select SD.SklepDokId as DokId, SD.TypDok, SD.Opcja1 from SklepDok SD where SD.SklepId = "
                  u":Sklep and SD.SklepDokId in ("_s +
                      lista.join(u", "_s) + u")"_s
                : u"select D.DokId, D.TypDok, D.Opcja1 from Dok D where D.DokId in ("_s +
                      lista.join(u", "_s) + u")"_s;
    } else {
        TMacSetOfIntegers powiazane(100);
        // Column 49 without an expression falls back to the ordinary relation search, with its
        // types and direction replaced when the provider supplies types.
        if (opis.Kolumna == 49 && PodajTypyPowiazane(&powiazane)) {
            typy = powiazane;
            opis.Kierunek = true;
        }
        // The fragment is placed after "Dok D, " or "SklepDok SD, " and followed by " and ", so it
        // has to bring in the alias RD or SRD and already contain a where condition.
        const QString zrodlo =
            PodajZrodloPowiazanych(sklepowe, typy, opis.Tabela, opis.Prefiks, opis.Kierunek, opis.Poprzedni);
        sql = sklepowe ? u"select SRD.SklepDokId as DokId, SRD.TypDok, SRD.Opcja1 from SklepDok SD, "_s +
                             zrodlo + u" and SD.SklepDokId = :Id and SD.SklepId = :Sklep"_s
                       : u"select RD.DokId, RD.TypDok, RD.Opcja1 from Dok D, "_s + zrodlo +
                             u" and D.DokId = :Id"_s;
    }
    q.SetSQL(TQORBazaDanych::ZamienTopNaLimit(sql));
    // The statement built from the id list has no :Id, so the parameter is set only when present.
    // Both shop variants contain :Sklep.
    if (sql.contains(u":Id"_s))
        q.ParamByName(u"Id"_s).SetAsInteger(id);
    if (sklepowe)
        q.ParamByName(u"Sklep"_s).SetAsInteger(sklep);
    q.Open();
    // The row's own type and option are read from the list, with 0 where the field is absent, for
    // use when a result points back to this document.
    const int typ = PoleTypDok != nullptr ? PoleTypDok->GetAsInteger() : 0;
    const TMField* opcja1 = Query->FindField(u"Opcja1"_s);
    const int opcja = opcja1 != nullptr ? opcja1->GetAsInteger() : 0;
    for (; !q.GetEof(); q.Next()) {
        // Type 120 stands for the row's own document.
        if (q.FieldByName(u"TypDok"_s).GetAsInteger() == 120) {
            dokumenty.insert(id, TQORDokIdTypDokOpcja(id, typ, opcja));
            continue;
        }
        const int dok = q.FieldByName(u"DokId"_s).GetAsInteger();
        // The map is keyed by document id, so a document returned more than once appears once,
        // with the values of its last row.
        dokumenty.insert(dok, TQORDokIdTypDokOpcja(dok, q.FieldByName(u"TypDok"_s).GetAsInteger(),
                                                   q.FieldByName(u"Opcja1"_s).GetAsInteger()));
    }
    return !dokumenty.isEmpty();
}
