/*
 * Holds both sides of a contractor's payer links as pairs of current and last-read values, and
 * writes only the difference between them. Wczytaj fills both halves of each pair, the setters
 * change the current half and recompute a change flag, and Zapisz looks at the flags alone. After
 * a commit PrzyjmijZapis makes the current values the new baseline. The owner must set KontrId
 * before saving, because both write steps return without writing for an id of 0 or less.
 */
#include "contractors/QORKontrahenciPlatnika.h"

#include "config/DmQORWDWykazy.h"
#include "contractors/SzukanieKontrahentow.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MParam.h"
#include "platform/korvel/PunktyRejestracji.h"
#include "platform/korvel/ZmianyZbioru.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORTransakcja.h"

using namespace Qt::StringLiterals;

namespace QORKontrahenciPlatnika_detail
{

constexpr int TabelaPowiazan = 1096;

// A static inside the function is built on first use, so the registration below, or a setter
// called during start-up from another source file, finds it constructed.
TQORKontrahenciPlatnika::TOknoKonfiguracji& OknoKonfiguracji()
{
    static TQORKontrahenciPlatnika::TOknoKonfiguracji okno;
    return okno;
}

// The constant exists for its initialiser, which runs at program start and hands over a check
// telling whether the window has been set.
[[maybe_unused]] const bool ZgloszonyPunktOknoKonfiguracji =
    PunktyRejestracji::Zglos(QStringLiteral("TQORKontrahenciPlatnika::UstawOknoKonfiguracji"),
                             [] { return bool(OknoKonfiguracji()); });

// The payer a Zasob row names: the digits of its type, -1 without any.
int PlatnikZTypu(const QString& typ)
{
    // Digits are joined wherever they stand, so "D125" gives 125. A number too large for int fails
    // the conversion and gives -1, the same as no digits.
    QString cyfry;
    for (QChar z : typ)
        if (z.isDigit())
            cyfry += z;
    bool liczba = false;
    const int id = cyfry.toInt(&liczba);
    return liczba ? id : -1;
}

// The last of the contractor's link rows of the kind wins: the last written, whichever way the engine reads
// the rows.
bool ZnajdzPlatnikaWBazie(TDmQORWDWykazy* wykazy, int kontrId, int rodzaj, int& platnikId)
{
    platnikId = -1;
    if (kontrId <= 0)
        return false;
    TKMQuery q;
    wykazy->Baza->PowiazQuery(q);
    q.SetSQL(u"select Typ from Zasob where Tabela = :Tabela\r\nand Id = :Id order by ZasobId"_s);
    q.ParamByName(u"Tabela"_s).SetAsInteger(TabelaPowiazan);
    q.ParamByName(u"Id"_s).SetAsInteger(kontrId);
    q.Open();
    const QString litera = TQORKontrahenciPlatnika::PodajPrefiksTypu(rodzaj);
    bool jest = false;
    // Runs to the end instead of stopping at the first match. Rows D5, O7, D9 in ZasobId order
    // give payer 9 for kind 1, since O7 lacks the letter D.
    for (; !q.GetEof(); q.Next()) {
        const QString typ = q.FieldByName(u"Typ"_s).GetAsString();
        if (typ.contains(litera)) {
            platnikId = PlatnikZTypu(typ);
            jest = true;
        }
    }
    return jest;
}

} // namespace QORKontrahenciPlatnika_detail

namespace kpl = QORKontrahenciPlatnika_detail;

TQORKontrahenciPlatnika::TQORKontrahenciPlatnika(TDmQORWDWykazy* wykazy, int kontrId, int rodzaj)
    : Wykazy(wykazy), Rodzaj(rodzaj), KontrId(kontrId)
{
}

QString TQORKontrahenciPlatnika::PodajPrefiksTypu(int rodzaj)
{
    return rodzaj == 1 ? u"D"_s : rodzaj == 2 ? u"O"_s : u"K"_s;
}

QString TQORKontrahenciPlatnika::TekstTypu(int platnikId) const
{
    return PodajPrefiksTypu(Rodzaj) + QString::number(platnikId);
}

void TQORKontrahenciPlatnika::UstawOknoKonfiguracji(TOknoKonfiguracji okno)
{
    kpl::OknoKonfiguracji() = std::move(okno);
}

// With no window registered nothing opens, and the result is the same.
bool TQORKontrahenciPlatnika::Konfiguruj(bool edycja)
{
    if (kpl::OknoKonfiguracji())
        kpl::OknoKonfiguracji()(*this, edycja);
    return true;
}

void TQORKontrahenciPlatnika::WczytajKontrahentow()
{
    // Both sets are emptied before the id test, so a contractor without an id ends up with no
    // links and no pending change.
    Kontrahenci.Clear();
    KontrahenciWczytani.Clear();
    if (KontrId <= 0)
        return;
    TKMQuery q;
    Wykazy->Baza->PowiazQuery(q);
    q.SetSQL(u"select Id from Zasob where Tabela = :Tabela\r\n and Typ = :Typ"_s);
    q.ParamByName(u"Tabela"_s).SetAsInteger(kpl::TabelaPowiazan);
    // Typ carries this contractor's own id here because it is the payer: for id 12 and kind 1 the
    // rows with "D12" are taken, and their Id column names the contractors paid for.
    q.ParamByName(u"Typ"_s).SetAsString(TekstTypu(KontrId));
    q.Open();
    for (; !q.GetEof(); q.Next())
        Kontrahenci.Add(q.FieldByName(u"Id"_s).GetAsInteger());
    KontrahenciWczytani = Kontrahenci;
}

bool TQORKontrahenciPlatnika::ZnajdzPlatnika(int kontrId, int& platnikId) const
{
    return kpl::ZnajdzPlatnikaWBazie(Wykazy, kontrId, Rodzaj, platnikId);
}

int TQORKontrahenciPlatnika::PodajPlatnika(TDmQORWDWykazy* wykazy, int kontrId, int rodzaj, QString& nazwa)
{
    nazwa.clear();
    int platnik = -1;
    // The found flag can be ignored, since the search sets platnik to -1 before anything else.
    kpl::ZnajdzPlatnikaWBazie(wykazy, kontrId, rodzaj, platnik);
    if (platnik > 0) {
        QString nip;
        nazwa = PobierzNazweINipKontrahenta(wykazy, platnik, nip);
    }
    return platnik;
}

// Discards unsaved edits, as current and last-read values are both replaced from the database.
void TQORKontrahenciPlatnika::Wczytaj()
{
    WczytajKontrahentow();
    PlatnikId = PlatnikIdWczytany = PodajPlatnika(Wykazy, KontrId, Rodzaj, NazwaPlatnika);
    ZmianaKontrahentow = false;
    ZmianaPlatnika = false;
}

void TQORKontrahenciPlatnika::SprawdzZmianePlatnika()
{
    ZmianaPlatnika = PlatnikId != PlatnikIdWczytany;
}

void TQORKontrahenciPlatnika::SprawdzZmianeKontrahentow()
{
    ZmianaKontrahentow = Kontrahenci.Values() != KontrahenciWczytani.Values();
}

// Recomputes both flags from the values, so undoing an edit by hand turns the answer back to no.
bool TQORKontrahenciPlatnika::CzySaZmiany()
{
    SprawdzZmianePlatnika();
    SprawdzZmianeKontrahentow();
    return ZmianaPlatnika || ZmianaKontrahentow;
}

// Sets the flag without comparing. If the read set was empty too, the next CzySaZmiany clears the
// flag again.
void TQORKontrahenciPlatnika::UsunKontrahentow()
{
    Kontrahenci.Clear();
    ZmianaKontrahentow = true;
}

// Changes only the id and its flag; NazwaPlatnika keeps the text of the last read.
void TQORKontrahenciPlatnika::UstawPlatnika(int kontrId)
{
    if (kontrId <= 0)
        return;
    PlatnikId = kontrId;
    SprawdzZmianePlatnika();
}

void TQORKontrahenciPlatnika::UstawKontrahentow(const TMacSetOfIntegers& kontrahenci)
{
    Kontrahenci = kontrahenci;
    SprawdzZmianeKontrahentow();
}

// GETDATE is the database server's clock, so change times do not depend on the workstation.
void TQORKontrahenciPlatnika::Dotknij(int kontrId) const
{
    Wykazy->Baza->ExecSQL(u"update Kontrahent set Zmiana = GETDATE() where KontrId = :Id"_s, {{u"Id"_s, kontrId}});
}

void TQORKontrahenciPlatnika::Zapisz()
{
    if (!ZmianaKontrahentow && !ZmianaPlatnika)
        return;
    TQORBazaDanych& baza = *Wykazy->Baza;
    // Both parts share one transaction, so a failure while writing the payer does not leave the
    // contractor list saved alone.
    TQORTransakcja transakcja(baza);
    if (ZmianaKontrahentow)
        ZapiszKontrahentow();
    if (ZmianaPlatnika)
        ZapiszPlatnika();
    transakcja.Zatwierdz();
    // Its own transaction committed: what it wrote is what the next save compares with. Inside a caller's,
    // the caller takes it once that commits.
    if (!baza.GetCzyWTransakcji())
        PrzyjmijZapis();
}

void TQORKontrahenciPlatnika::PrzyjmijZapis()
{
    KontrahenciWczytani = Kontrahenci;
    PlatnikIdWczytany = PlatnikId;
    ZmianaKontrahentow = ZmianaPlatnika = false;
}

// Returns copies, so the caller must take them before PrzyjmijZapis overwrites the baseline.
TQORKontrahenciPlatnika::TStanWczytany TQORKontrahenciPlatnika::PodajStanWczytany() const
{
    return {KontrahenciWczytani, PlatnikIdWczytany};
}

void TQORKontrahenciPlatnika::PrzywrocStanWczytany(const TStanWczytany& stan)
{
    KontrahenciWczytani = stan.Kontrahenci;
    PlatnikIdWczytany = stan.PlatnikId;
    // Called for its effect on the flags: after a rollback they must show the edits as unsaved
    // again, or the next Zapisz would return at once.
    CzySaZmiany();
}

void TQORKontrahenciPlatnika::ZapiszKontrahentow()
{
    if (KontrId <= 0)
        return;
    // Only the contractors the user took away or added: those another program linked to or from this payer
    // since the read stay so. A link another program made meanwhile is not made twice.
    TQORBazaDanych& baza = *Wykazy->Baza;
    // With 3 and 5 read and 5 and 8 current, 3 is deleted, 8 is inserted, and the row of 5 is not
    // touched.
    const TZmianyZbioru zmiany(KontrahenciWczytani, Kontrahenci);
    for (const int id : zmiany.Usuniete) {
        baza.ExecSQL(u"delete from Zasob where Tabela = :Tabela and Typ = :Typ and Id = :Id"_s,
                     {{u"Tabela"_s, kpl::TabelaPowiazan}, {u"Typ"_s, TekstTypu(KontrId)}, {u"Id"_s, id}});
        Dotknij(id);
    }
    for (const int id : zmiany.Dodane) {
        baza.ExecSQL(u"insert into Zasob (Tabela, Id, Typ, Sciezka)\r\n"
                     "select :Tabela, :Id, cast(:Typ as varchar(255)), ''\r\n"
                     "where not exists (select 1 from Zasob where Tabela = :Tabela and Id = :Id and Typ = :Typ)"_s,
                     {{u"Tabela"_s, kpl::TabelaPowiazan}, {u"Id"_s, id}, {u"Typ"_s, TekstTypu(KontrId)}});
        Dotknij(id);
    }
}

void TQORKontrahenciPlatnika::ZapiszPlatnika()
{
    if (KontrId <= 0)
        return;
    TQORBazaDanych& baza = *Wykazy->Baza;
    if (Kontrahenci.GetCount() > 0)
        baza.ExecSQL(u"delete from Zasob where\r\nTabela = :Tabela\r\nand Typ = :Typ and Id = :Id"_s,
                     {{u"Tabela"_s, kpl::TabelaPowiazan}, {u"Typ"_s, TekstTypu(PlatnikId)}, {u"Id"_s, KontrId}});
    // The payer is looked up again instead of taken from PlatnikIdWczytany, so a link another
    // program wrote since the read is the one replaced. Going from payer 5 to 9 in kind 1 deletes
    // the "D5" row, inserts "D9" and stamps both payers as changed.
    int poprzedni = -1;
    if (ZnajdzPlatnika(KontrId, poprzedni)) {
        baza.ExecSQL(u"delete from Zasob where Tabela = :Tabela\r\n and Id = :Id and Typ = :Typ"_s,
                     {{u"Tabela"_s, kpl::TabelaPowiazan}, {u"Id"_s, KontrId}, {u"Typ"_s, TekstTypu(poprzedni)}});
        Dotknij(poprzedni);
    }
    baza.ExecSQL(u"insert into Zasob (Tabela, Id, Typ, Sciezka)\r\n VALUES (:Tabela,\r\n:Id, :Typ,'')"_s,
                 {{u"Tabela"_s, kpl::TabelaPowiazan}, {u"Id"_s, KontrId}, {u"Typ"_s, TekstTypu(PlatnikId)}});
    Dotknij(PlatnikId);
}
