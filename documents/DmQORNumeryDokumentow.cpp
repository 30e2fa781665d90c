/*
 * Works out document numbers: PodajNumerDokumentu finds the numbering type, PodajNumerTypu reads
 * its counters and ZbudujNumer expands the format into text. Counters are kept per type in NumDok
 * and, where that table exists, per type and warehouse in NumMag; each holds the last number given
 * out. Reserving reads them under a lock and raises them in one transaction, while a call without
 * it only shows the next number. A place for the system number may be left open in the text, and
 * WstawNumerSystemowy fills it afterwards.
 */
#include "documents/DmQORNumeryDokumentow.h"

#include "config/DmQORWDWykazy.h"
#include "contractors/DmQORKontoBankowe.h"
#include "documents/DmQORNumerKasy.h"
#include "documents/FormatNumeru.h"
#include "documents/TypyNumerow.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MFields.h"
#include "platform/korvel/MParam.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORSchemat.h"
#include "platform/qordb/QORTransakcja.h"

#include <QDate>

using namespace Qt::StringLiterals;

TDmQORNumeryDokumentow::TDmQORNumeryDokumentow(QObject* owner, TDmQORWDWykazy* wykazy)
    : TDmQORWDBase(owner, wykazy), DSNumery(std::make_unique<TKMQuery>())
{
    // The fields have to be declared before the set is opened, since no query supplies them; the
    // rows are then added by hand, one for each numbering type.
    DSNumery->GetFields().Add(u"TypNumeru"_s, ftInteger);
    DSNumery->GetFields().Add(u"Licznik"_s, ftInteger);
    DSNumery->GetFields().Add(u"Format"_s, ftString);
    // The handler keeps a pointer to this object, which owns DSNumery, so the set must not be
    // handed to anyone who would outlive it.
    DSNumery->FieldByName(u"TypNumeru"_s).SetOnGetText([this](TMField& pole, QString& tekst, bool) {
        DSNumeryFieldsTypNumeruGetText(pole, tekst);
    });
    DSNumery->SetOpenEmpty(true);
    DSNumery->Open();
    for (int typ : ListaTypowNumerow())
        DodajTypNumeru(typ);
    // Appending leaves the cursor on the last row; readers expect to start at the first.
    DSNumery->First();
}

TDmQORNumeryDokumentow::~TDmQORNumeryDokumentow()
{
    DSNumery->Close();
}

// The rows start with counter 0 and the default format, not with the values stored in the
// database.
void TDmQORNumeryDokumentow::DodajTypNumeru(int typNumeru)
{
    DSNumery->Append();
    DSNumery->FieldByName(u"TypNumeru"_s).SetAsInteger(typNumeru);
    DSNumery->FieldByName(u"Licznik"_s).SetAsInteger(0);
    DSNumery->FieldByName(u"Format"_s).SetAsString(DomyslnyFormatNumeru(typNumeru));
}

void TDmQORNumeryDokumentow::DSNumeryFieldsTypNumeruGetText(TMField& pole, QString& tekst)
{
    // For a null type the text is left as it came.
    if (!pole.GetIsNull())
        tekst = NazwaTypuNumeru(pole.GetAsInteger());
}

void TDmQORNumeryDokumentow::PodajNumerDokumentu(QString& wynik, const QString& tekst, int magId, int kasaId,
                                                 TDateTime data, int typDok, int opcja1, int opcja2,
                                                 int opcja3, int opcja5, int formaPlat, int kbId,
                                                 bool rezerwuj, TWynikNumeru& opis)
{
    opis = TWynikNumeru();
    int typNumeru = -1;
    // The call fills typNumeru, so the comparison has to stand after it. Types from
    // PierwszyObcyTyp upwards have no counter here and are treated like documents without
    // numbering.
    if (TypNumeruDokumentu(typDok, opcja1, opcja2, opcja3, opcja5, formaPlat, typNumeru) &&
        typNumeru < PierwszyObcyTyp) {
        PodajNumerTypu(typNumeru, wynik, tekst, magId, kasaId, data, kbId, rezerwuj, opis);
        return;
    }
    // Without own numbering the user's text is the number, taken over untrimmed; a blank one
    // leaves wynik as the caller passed it.
    if (!tekst.trimmed().isEmpty())
        wynik = tekst;
}

// Reads one counter row. A negative magId means that the SQL has no Mag parameter, so the
// statement and magId must be chosen together.
int TDmQORNumeryDokumentow::CzytajLicznik(const QString& sql, int typNumeru, int magId, bool zablokuj,
                                          QString* format, bool* jest)
{
    TQORBazaDanych& baza = *PodajBazeDanych();
    TKMQuery q;
    baza.PowiazQuery(q);
    // Two savers of one numbering type must not read one value: PostgreSQL holds the row until the commit;
    // SQLite took the database's write lock when the save's transaction began.
    q.SetSQL(zablokuj && TQORSchemat::CzyPostgres(baza.GetPolaczenie()) ? sql + u"\r\nfor update"_s : sql);
    q.ParamByName(u"Typ"_s).SetAsInteger(typNumeru);
    if (magId >= 0)
        q.ParamByName(u"Mag"_s).SetAsInteger(magId);
    q.Open();
    *jest = !q.IsEmpty();
    // The format is not touched when there is no row, so the caller has to look at jest before
    // using it.
    if (!*jest)
        return 0;
    if (format != nullptr)
        *format = q.FieldByName(u"Format"_s).GetAsString().trimmed();
    // A negative counter counts as 0, so the next number is at least 1.
    return std::max(0, q.FieldByName(u"Licznik"_s).GetAsInteger());
}

void TDmQORNumeryDokumentow::PodajNumerTypu(int typNumeru, QString& wynik, const QString& tekst, int magId,
                                            int kasaId, TDateTime data, int kbId, bool rezerwuj,
                                            TWynikNumeru& opis)
{
    opis = TWynikNumeru();
    const QString sqlNumDok = u"select * from NumDok where TypNumeru = :Typ"_s;
    const QString sqlNumMag = u"select * from NumMag\r\nwhere TypNumeru = :Typ\r\nand   MagId = :Mag"_s;
    int licznik = 0;
    int licznikMag = 0;
    QString format;
    {
        // The transaction exists only when reserving. It is committed inside this block, before
        // the device and the account are read, so the counter locks are not held during those
        // reads.
        std::unique_ptr<TQORTransakcja> transakcja;
        if (rezerwuj)
            transakcja = std::make_unique<TQORTransakcja>(*PodajBazeDanych());
        bool jest = false;
        // The NumDok row is locked before the NumMag row. Keep this order wherever both are
        // locked, or two savers could wait for each other.
        licznik = CzytajLicznik(sqlNumDok, typNumeru, -1, rezerwuj, &format, &jest);
        if (!jest) {
            DodajLicznik(typNumeru);
            if (rezerwuj) {
                // Another saver may have made the row meanwhile; read it under the lock as it is now.
                licznik = CzytajLicznik(sqlNumDok, typNumeru, -1, true, &format, &jest);
            } else {
                // The row has just been created with this format and counter 0, so a call that
                // does not reserve need not read it again.
                format = DomyslnyFormatNumeru(typNumeru).trimmed();
            }
        } else if (magId >= 0 && CzyNumeracjaWMagazynach()) {
            // Where this branch is not taken, licznikMag stays 0 and the letter L in the format
            // prints 1.
            QString formatMag;
            bool jestMag = false;
            licznikMag = CzytajLicznik(sqlNumMag, typNumeru, magId, rezerwuj, &formatMag, &jestMag);
            if (!jestMag) {
                DodajLicznikiMagazynow(typNumeru);
                if (rezerwuj)
                    licznikMag = CzytajLicznik(sqlNumMag, typNumeru, magId, true, &formatMag, &jestMag);
            }
            // The type's format takes precedence; the warehouse's own is used only where that one
            // is blank.
            if (format.isEmpty())
                format = formatMag;
        }
        if (rezerwuj) {
            // The counter keeps the number now being given out: a stored 41 becomes 42, and the
            // number built below also uses 42. Both must add the same 1.
            UstawLicznik(typNumeru, licznik + 1, -1);
            if (magId >= 0)
                UstawLicznik(typNumeru, licznikMag + 1, magId);
            transakcja->Zatwierdz();
        }
    }
    wynik = ZbudujNumer(format, tekst, licznik + 1, licznikMag + 1, PodajNumerKasy(kasaId),
                        PodajSufiksKonta(kbId), data, opis);
}

int TDmQORNumeryDokumentow::PodajNumerKasy(int kasaId)
{
    // ZbudujNumer takes -1 as "no device" and prints nothing for it.
    if (kasaId < 0)
        return -1;
    // A device that cannot be read leaves \k empty rather than failing the number.
    try {
        auto kasa = Utworz<TDmQORNumerKasy>(nullptr, Wykazy);
        kasa->Wczytaj(kasaId);
        return kasa->PodajNumer();
    } catch (const std::exception&) {
        return -1;
    }
}

QString TDmQORNumeryDokumentow::PodajSufiksKonta(int kbId)
{
    // Without an account the letter X in the format adds nothing.
    if (kbId < 0)
        return {};
    try {
        auto konto = Utworz<TDmQORKontoBankowe>(nullptr, Wykazy);
        konto->Wczytaj(kbId);
        return konto->PodajSufix();
    } catch (const std::exception&) {
        return {};
    }
}

// Copies the format and replaces each backslash with its letter by a value. With device number 7
// and the user's text abc, the format K\k-\B gives K7-abc. Besides the text it reports in opis
// where the system number belongs and whether the user's text plays a part.
QString TDmQORNumeryDokumentow::ZbudujNumer(const QString& formatWej, const QString& tekst, int numerN,
                                            int numerL, int numerKasy, const QString& sufiks, TDateTime data,
                                            TWynikNumeru& opis)
{
    opis.PozycjaP = -1;
    opis.SzerokoscP = 0;
    const QString format = formatWej.trimmed();
    const QString tekstUzytkownika = tekst.trimmed();
    // Without a format the user's text is the whole number.
    if (format.isEmpty()) {
        opis.CzyTekstUzytkownika = true;
        return tekstUzytkownika;
    }
    opis.CzyTekstUzytkownika = false;
    const QDate dzien = data.ToQDate();
    // Outside a numbered shop the letter S prints the number 0.
    int numerSklepu = 0;
    if (Wykazy == nullptr || !Wykazy->PodajNumerSklepu(numerSklepu, false))
        numerSklepu = 0;
    bool zastepowalny = false;
    QString wynik;
    for (int i = 0; i < format.size(); ++i) {
        if (format[i] != u'\\') {
            wynik += format[i];
            continue;
        }
        // Steps from the backslash to its letter; a backslash at the very end is dropped.
        if (++i >= format.size())
            break;
        QChar litera = format[i];
        int szerokosc = 0;
        // The width is a single digit. In \12N the width is 1 and the 2 is taken as the letter,
        // which is dropped, so only a plain N is printed.
        if (litera >= u'1' && litera <= u'9') {
            szerokosc = litera.digitValue();
            if (++i >= format.size())
                break;
            litera = format[i];
            // Only these four letters take a width; with any other letter the whole sequence is
            // left out.
            if (litera != u'N' && litera != u'L' && litera != u'P' && litera != u'S')
                continue;
        }
        // Date letters are handled first, so a letter accepted there never reaches the switch.
        if (DopiszDateNumeru(litera, dzien, wynik))
            continue;
        switch (litera.unicode()) {
        case u'N':
            wynik += Cyfry(numerN, szerokosc);
            break;
        case u'L':
            wynik += Cyfry(numerL, szerokosc);
            break;
        case u'S':
            wynik += Cyfry(numerSklepu, szerokosc);
            break;
        case u'P':
            // The system number is not written here; only its place is kept. Later characters are
            // added behind it, so the position stays right. If P occurs twice, the last place
            // counts.
            opis.PozycjaP = int(wynik.size());
            opis.SzerokoscP = szerokosc;
            break;
        case u'k':
            if (numerKasy != -1)
                wynik += QString::number(numerKasy);
            break;
        case u'X':
            wynik += sufiks;
            break;
        case u'B':
            wynik += tekstUzytkownika;
            opis.CzyTekstUzytkownika = true;
            break;
        case u'Z':
            // Prints nothing itself, but lets the user's text replace the whole number after the
            // loop.
            opis.CzyTekstUzytkownika = true;
            zastepowalny = true;
            break;
        default:
            break;
        }
    }
    // The position found for P belongs to the text being discarded, so it is cleared; otherwise
    // the system number would be inserted into the user's text.
    if (zastepowalny && !tekstUzytkownika.isEmpty()) {
        opis.PozycjaP = -1;
        opis.SzerokoscP = 0;
        return tekstUzytkownika;
    }
    return wynik;
}

// The answer is kept for the life of this object, so a table created later is noticed only by a
// new one.
bool TDmQORNumeryDokumentow::CzyNumeracjaWMagazynach()
{
    if (!FNumMagSprawdzony) {
        // The catalogue, not a probe of the table: a failed probe would spoil the save's transaction, and
        // any other failure is raised rather than taken for a database without warehouse counters.
        FNumMagJest = TQORSchemat::CzyJestTabela(PodajBazeDanych()->GetPolaczenie(), u"NumMag"_s);
        FNumMagSprawdzony = true;
    }
    return FNumMagJest;
}

// Also true where no counter can exist, that is for foreign types and for warehouses without the
// NumMag table, so that callers do not try to create one.
bool TDmQORNumeryDokumentow::CzyIstniejeLicznik(int typNumeru, int magId)
{
    if (typNumeru >= PierwszyObcyTyp)
        return true;
    if (magId >= 0 && !CzyNumeracjaWMagazynach())
        return true;
    TKMQuery q;
    PodajBazeDanych()->PowiazQuery(q);
    if (magId < 0) {
        q.SetSQL(u"select TypNumeru from NumDok where TypNumeru = :Typ"_s);
    } else {
        q.SetSQL(u"select TypNumeru from NumMag\r\nwhere TypNumeru = :Typ\r\nand   MagId = :Mag"_s);
        q.ParamByName(u"Mag"_s).SetAsInteger(magId);
    }
    q.ParamByName(u"Typ"_s).SetAsInteger(typNumeru);
    q.Open();
    return !q.IsEmpty();
}

void TDmQORNumeryDokumentow::DodajLicznik(int typNumeru)
{
    if (typNumeru >= PierwszyObcyTyp)
        return;
    // May be opened while PodajNumerTypu or UstawLicznik holds its own transaction, so
    // TQORTransakcja has to allow nesting.
    TQORTransakcja transakcja(*PodajBazeDanych());
    // Two first users of a type both insert: the later one keeps the row the earlier one made.
    PodajBazeDanych()->ExecSQL(u"insert into NumDok (TypNumeru, Licznik, Format)\r\n"
                               "values (:Typ, 0, :Format)\r\n"
                               "on conflict do nothing"_s,
                               {{u"Typ"_s, typNumeru}, {u"Format"_s, DomyslnyFormatNumeru(typNumeru)}});
    // Done before the commit, so the type's row and its warehouse rows appear together.
    DodajLicznikiMagazynow(typNumeru);
    transakcja.Zatwierdz();
}

void TDmQORNumeryDokumentow::DodajLicznikiMagazynow(int typNumeru)
{
    if (typNumeru >= PierwszyObcyTyp || !CzyNumeracjaWMagazynach())
        return;
    TQORTransakcja transakcja(*PodajBazeDanych());
    // Adds a row for each warehouse that has none for this type and leaves existing counters
    // alone. The blank format leaves the choice of format to NumDok.
    PodajBazeDanych()->ExecSQL(u"insert into NumMag (TypNumeru, MagId, Licznik, Format)\r\n"
                               "select :Typ, MagId, 0, ''\r\n"
                               "from Magazyn\r\n"
                               "where MagId not in\r\n"
                               "(select MagId from NumMag where TypNumeru = :Typ)\r\n"
                               "on conflict do nothing"_s,
                               {{u"Typ"_s, typNumeru}});
    transakcja.Zatwierdz();
}

// Writes the given value as it is instead of adding to the stored one, so a caller that counts up
// must hold the lock from its reading until the commit.
void TDmQORNumeryDokumentow::UstawLicznik(int typNumeru, int wartosc, int magId)
{
    if (typNumeru >= PierwszyObcyTyp || (magId >= 0 && !CzyNumeracjaWMagazynach()))
        return;
    TQORTransakcja transakcja(*PodajBazeDanych());
    if (!CzyIstniejeLicznik(typNumeru, -1))
        DodajLicznik(typNumeru);
    if (magId < 0) {
        PodajBazeDanych()->ExecSQL(u"update NumDok set Licznik = :Licznik\r\nwhere TypNumeru = :Typ"_s,
                                   {{u"Licznik"_s, wartosc}, {u"Typ"_s, typNumeru}});
    } else {
        // A warehouse added after the type was first used has no row yet, and the update alone
        // would change nothing.
        if (!CzyIstniejeLicznik(typNumeru, magId))
            DodajLicznikiMagazynow(typNumeru);
        PodajBazeDanych()->ExecSQL(
            u"update NumMag set Licznik = :Licznik\r\nwhere TypNumeru = :Typ\r\nand   MagId = :Mag"_s,
            {{u"Licznik"_s, wartosc}, {u"Typ"_s, typNumeru}, {u"Mag"_s, magId}});
    }
    transakcja.Zatwierdz();
}

QString WstawNumerSystemowy(const QString& tekst, int numer, int pozycja, int szerokosc)
{
    // A position of -1 means that the format had no place for the number.
    if (pozycja < 0)
        return tekst;
    // The text may be shorter than the one the position was measured in; the number then goes to
    // its end.
    pozycja = std::min(pozycja, int(tekst.size()));
    // At least one question mark is shown even for width 0. A number longer than the width is
    // written in full, not cut.
    const QString kawalek = numer < 0 ? QString(std::max(1, szerokosc), u'?')
                                      : QString::number(numer).rightJustified(szerokosc, u'0');
    return tekst.left(pozycja) + kawalek + tekst.mid(pozycja);
}
