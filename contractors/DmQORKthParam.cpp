/*
 * Loads, edits and saves one contractor parameter together with its ordered values. PoOtwarciu
 * fills Wartosci from KthParWartosc, the editing methods change only that vector, and Dodaj or
 * Aktualizuj writes it out once SprawdzPrzedZapisem has passed. A value's place in the vector is
 * what gets stored as its Kolejnosc, so the order is not kept anywhere else in memory. Id -1 marks
 * a value without a row, and Aktualizuj compares ids and texts to choose between update, delete
 * and insert. ZnajdzPoNazwie and UsunParametr go straight to the database and need no loaded
 * record.
 */
#include "contractors/DmQORKthParam.h"

#include "config/DmQORWDWykazy.h"
#include "framework/QORWDError.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MFields.h"
#include "platform/korvel/MParam.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORTransakcja.h"

#include <QHash>
#include <QSet>
#include <mutex>

using namespace Qt::StringLiterals;

namespace DmQORKthParam_detail
{

// Applied to texts entered through ZmienWartosc and DodajWartosc; PoOtwarciu keeps stored texts as
// they were read, without cutting them.
constexpr int MaksDlugoscWartosci = 40;

} // namespace DmQORKthParam_detail

TDmQORKthParam::TDmQORKthParam(QObject* owner, TDmQORWDWykazy* wykazy) : TDmQORElement(owner, wykazy)
{
    Query->GetFields().Add(u"KthParId"_s, ftInteger);
    Query->GetFields().Add(u"Nazwa"_s, ftString);
    Query->GetFields().Add(u"Kolejnosc"_s, ftInteger);
    Query->GetFields().Add(u"Wymagany"_s, ftInteger);
    Query->GetFields().Add(u"KPWDomyslnaId"_s, ftInteger);
}

QString TDmQORKthParam::PodajNazwa()
{
    return Query->FieldByName(u"Nazwa"_s).GetAsString();
}

// Trimmed here because ZnajdzPoNazwie also searches for the trimmed name; both sides have to
// follow the same rule for a duplicate to be found.
void TDmQORKthParam::UstawNazwe(const QString& nazwa)
{
    Query->FieldByName(u"Nazwa"_s).SetAsString(nazwa.trimmed());
}

int TDmQORKthParam::PodajWymagany()
{
    return Query->FieldByName(u"Wymagany"_s).GetAsInteger();
}

void TDmQORKthParam::UstawWymagany(int grupa)
{
    Query->FieldByName(u"Wymagany"_s).SetAsInteger(grupa);
}

int TDmQORKthParam::PodajIdWartosci(int indeks) const
{
    return indeks >= 0 && indeks < PodajLiczbeWartosci() ? Wartosci[size_t(indeks)].Id : -1;
}

QString TDmQORKthParam::PodajTekstWartosci(int indeks) const
{
    return indeks >= 0 && indeks < PodajLiczbeWartosci() ? Wartosci[size_t(indeks)].Tekst : QString();
}

// The second trim matters when the cut falls just after a space: 39 characters, a space and
// another word are cut to 40 characters ending in that space, and 39 remain.
QString TDmQORKthParam::NormalizujTekstWartosci(const QString& tekst)
{
    return tekst.trimmed().left(DmQORKthParam_detail::MaksDlugoscWartosci).trimmed();
}

// Letter case counts here, unlike in SprawdzPowtorzenie. Changing "tak" to "Tak" is therefore a
// difference that Aktualizuj writes to the row.
bool TDmQORKthParam::CzyTeSameTeksty(const QString& a, const QString& b)
{
    return NormalizujTekstWartosci(a) == NormalizujTekstWartosci(b);
}

// Expects `tekst` already normalised by the caller. Only the stored side is trimmed here, as
// loaded values may still carry spaces. An empty text is compared like the others, so a second
// empty value is refused.
void TDmQORKthParam::SprawdzPowtorzenie(const QString& tekst, int pomin) const
{
    for (int i = 0; i < PodajLiczbeWartosci(); ++i)
        if (i != pomin && Wartosci[size_t(i)].Tekst.trimmed().compare(tekst, Qt::CaseInsensitive) == 0)
            throw EQORWDError(2871);
}

// Leaves the Id alone, so the save updates the existing row instead of replacing it. The value's
// own index is skipped in the check, which lets it change just its letter case; on a duplicate the
// exception comes before the assignment and the list stays as it was.
void TDmQORKthParam::ZmienWartosc(int indeks, const QString& tekst)
{
    if (indeks < 0 || indeks >= PodajLiczbeWartosci())
        return;
    const QString t = NormalizujTekstWartosci(tekst);
    SprawdzPowtorzenie(t, indeks);
    Wartosci[size_t(indeks)].Tekst = t;
}

void TDmQORKthParam::DodajWartosc(const QString& tekst)
{
    const QString t = NormalizujTekstWartosci(tekst);
    SprawdzPowtorzenie(t, -1);
    Wartosci.push_back({-1, t});
}

// Whole elements are swapped, so each id travels with its text and only the positions change.
void TDmQORKthParam::ZamienWartosci(int a, int b)
{
    if (a == b || a < 0 || b < 0 || a >= PodajLiczbeWartosci() || b >= PodajLiczbeWartosci())
        return;
    std::swap(Wartosci[size_t(a)], Wartosci[size_t(b)]);
}

// The row and the contractors' choices of it stay in the database until Aktualizuj finds the id
// gone from the list.
void TDmQORKthParam::UsunWartosc(int indeks)
{
    if (indeks >= 0 && indeks < PodajLiczbeWartosci())
        Wartosci.erase(Wartosci.begin() + indeks);
}

bool TDmQORKthParam::ZnajdzPoNazwie(TDmQORWDWykazy* wykazy, const QString& nazwa, int pominId, int& id)
{
    id = -1;
    TKMQuery q;
    wykazy->Baza->PowiazQuery(q);
    QString sql = u"select KthParId from KthParam\r\nwhere Nazwa = :Nazwa\r\n"_s;
    if (pominId >= 0)
        sql += u"and KthParId <> :Pomin\r\n"_s;
    q.SetSQL(sql);
    q.ParamByName(u"Nazwa"_s).SetAsString(nazwa.trimmed());
    // Bound under the same condition that put :Pomin into the text; the two tests have to stay
    // alike.
    if (pominId >= 0)
        q.ParamByName(u"Pomin"_s).SetAsInteger(pominId);
    q.Open();
    if (q.IsEmpty())
        return false;
    id = q.FieldByName(u"KthParId"_s).GetAsInteger();
    return true;
}

void TDmQORKthParam::UsunParametr(TQORBazaDanych& baza, int id)
{
    TQORTransakcja transakcja(baza);
    const QVariantMap p{{u"Id"_s, id}};
    // The order runs from the references to what they point at: first the parameter's default
    // value, then the contractors' choices, then the values, and the parameter last. The choices
    // are found through KthParWartosc, so they must go while the values still exist.
    baza.ExecSQL(u"update KthParam set KPWDomyslnaId = null where KthParId = :Id\r\n"_s, p);
    baza.ExecSQL(u"delete from KthWartosc where KPWId in (select KPWId from KthParWartosc where KthParId = :Id)\r\n"_s,
                 p);
    baza.ExecSQL(u"delete from KthParWartosc where KthParId = :Id\r\n"_s, p);
    baza.ExecSQL(u"delete from KthParam where KthParId = :Id\r\n"_s, p);
    transakcja.Zatwierdz();
}

void TDmQORKthParam::PrzygotujZapytanie(int id)
{
    Query->SetSQL(u"select * from KthParam where KthParId = :Id"_s);
    Query->ParamByName(u"Id"_s).SetAsInteger(id);
}

void TDmQORKthParam::PrzedZamknieciem()
{
    Wartosci.clear();
}

void TDmQORKthParam::PoOtwarciu(bool nowy, int id)
{
    // Stored Kolejnosc serves only to sort the values. With 0, 2 and 5 in the table the values
    // land at 0, 1 and 2, and the next Aktualizuj writes the last two rows with their new
    // positions.
    Wartosci.clear();
    if (nowy) {
        Query->FieldByName(u"Nazwa"_s).SetAsString(QString());
        UstawWymagany(0);
        return;
    }
    TKMQuery q;
    PodajBazeDanych()->PowiazQuery(q);
    q.SetSQL(u"select KPWId, Tekst from KthParWartosc\r\nwhere KthParId = :Id\r\norder by Kolejnosc"_s);
    q.ParamByName(u"Id"_s).SetAsInteger(id);
    q.Open();
    for (; !q.GetEof(); q.Next())
        Wartosci.push_back({q.FieldByName(u"KPWId"_s).GetAsInteger(), q.FieldByName(u"Tekst"_s).GetAsString()});
}

// `pominId` is the record's own id on update, so that it does not collide with itself, and -1 on
// insert. The first failed check decides the error: empty name 2873, name taken 2874 with the
// other parameter's id, no values 2875.
void TDmQORKthParam::SprawdzPrzedZapisem(int pominId)
{
    const QString nazwa = PodajNazwa().trimmed();
    if (nazwa.isEmpty())
        throw EQORWDError(2873);
    int inny = -1;
    if (ZnajdzPoNazwie(Wykazy, nazwa, pominId, inny))
        throw EQORWDError(2874, nullptr, QString::number(inny));
    if (Wartosci.empty())
        throw EQORWDError(2875);
}

int TDmQORKthParam::Dodaj()
{
    SprawdzPrzedZapisem(-1);
    TQORBazaDanych& baza = *PodajBazeDanych();
    QSet<int> zajete;
    {
        TKMQuery q;
        baza.PowiazQuery(q);
        q.SetSQL(u"select Kolejnosc from KthParam where Wymagany = :Grupa\r\n"_s);
        q.ParamByName(u"Grupa"_s).SetAsInteger(PodajWymagany());
        q.Open();
        for (; !q.GetEof(); q.Next())
            zajete.insert(q.FieldByName(u"Kolejnosc"_s).GetAsInteger());
    }
    // A gap left by a deleted parameter is filled first.
    int kolejnosc = 0;
    // Orders are counted within one group: 0, 1 and 3 taken give 2, and a group without parameters
    // gives 0.
    while (zajete.contains(kolejnosc))
        ++kolejnosc;
    // Held to the end of the method. An insert by another thread on this connection between
    // ExecSQL and PobierzAutoId could otherwise make the values hang on the wrong parameter.
    std::lock_guard<std::recursive_mutex> blokada(baza.GetBlokada());
    baza.ExecSQL(u"insert into KthParam (Kolejnosc, Nazwa, Wymagany)\r\nvalues (:Kolejnosc, :Nazwa, :Grupa)"_s,
                 {{u"Kolejnosc"_s, kolejnosc}, {u"Nazwa"_s, PodajNazwa()}, {u"Grupa"_s, PodajWymagany()}});
    const int id = baza.PobierzAutoId();
    for (size_t i = 0; i < Wartosci.size(); ++i)
        baza.ExecSQL(u"insert into KthParWartosc (KthParId, Kolejnosc, Tekst)\r\nvalues (:Id, :Kolejnosc, :Tekst)"_s,
                     {{u"Id"_s, id}, {u"Kolejnosc"_s, int(i)}, {u"Tekst"_s, Wartosci[i].Tekst}});
    return id;
}

void TDmQORKthParam::Aktualizuj(int id)
{
    SprawdzPrzedZapisem(id);
    TQORBazaDanych& baza = *PodajBazeDanych();
    baza.ExecSQL(u"update KthParam set\r\n Nazwa = :Nazwa,\r\n Wymagany = :Grupa\r\n where KthParId = :Id"_s,
                 {{u"Nazwa"_s, PodajNazwa()}, {u"Grupa"_s, PodajWymagany()}, {u"Id"_s, id}});
    QHash<int, int> pozycje;
    for (size_t p = 0; p < Wartosci.size(); ++p)
        if (Wartosci[p].Id >= 0)
            pozycje.insert(Wartosci[p].Id, int(p));

    struct TZapisana {
        int Id, Kolejnosc;
        QString Tekst;
    };
    // Rows are copied out first, so the updates and deletes below run with no query open on the
    // same table.
    std::vector<TZapisana> zapisane;
    {
        TKMQuery q;
        baza.PowiazQuery(q);
        q.SetSQL(u"select KPWId, Kolejnosc, Tekst from KthParWartosc where KthParId = :Id\r\n"_s);
        q.ParamByName(u"Id"_s).SetAsInteger(id);
        q.Open();
        for (; !q.GetEof(); q.Next())
            zapisane.push_back({q.FieldByName(u"KPWId"_s).GetAsInteger(),
                                q.FieldByName(u"Kolejnosc"_s).GetAsInteger(),
                                q.FieldByName(u"Tekst"_s).GetAsString()});
    }
    // Ids of the rows that stay; the last loop uses it to tell which values still need an insert.
    QSet<int> zachowane;
    for (const TZapisana& z : zapisane) {
        if (!pozycje.contains(z.Id)) {
            // A value removed and typed again takes its id back, and with it the contractors' choices.
            for (size_t p = 0; p < Wartosci.size(); ++p)
                if (Wartosci[p].Id < 0 && CzyTeSameTeksty(Wartosci[p].Tekst, z.Tekst)) {
                    // Taking the id also marks the value as claimed, so another removed row with
                    // the same text cannot take it as well.
                    Wartosci[p].Id = z.Id;
                    pozycje.insert(z.Id, int(p));
                    break;
                }
        }
        if (const auto it = pozycje.constFind(z.Id); it != pozycje.cend()) {
            zachowane.insert(z.Id);
            const int p = it.value();
            // Only rows that differ are written. With A, B, C stored at 0, 1, 2 and B removed, A
            // is left alone, B is deleted and C is updated from 2 to 1.
            if (z.Kolejnosc != p || !CzyTeSameTeksty(z.Tekst, Wartosci[size_t(p)].Tekst))
                baza.ExecSQL(u"update KthParWartosc set\r\n Kolejnosc = :Kolejnosc,\r\n Tekst = :Tekst\r\n"
                             u"where KPWId = :Id\r\n"_s,
                             {{u"Kolejnosc"_s, p}, {u"Tekst"_s, Wartosci[size_t(p)].Tekst}, {u"Id"_s, z.Id}});
        } else {
            baza.ExecSQL(u"delete from KthWartosc where KPWId = :Id\r\n"_s, {{u"Id"_s, z.Id}});
            baza.ExecSQL(u"delete from KthParWartosc where KPWId = :Id\r\n"_s, {{u"Id"_s, z.Id}});
        }
    }
    // Inserts the values typed in this edit and also those whose id was not among the rows just
    // read, such as a row deleted elsewhere since the load; the latter come back under a new id.
    for (size_t p = 0; p < Wartosci.size(); ++p)
        if (Wartosci[p].Id < 0 || !zachowane.contains(Wartosci[p].Id))
            baza.ExecSQL(u"insert into KthParWartosc (KthParId, Kolejnosc, Tekst)\r\nvalues (:Id, :Kolejnosc, :Tekst)"_s,
                         {{u"Id"_s, id}, {u"Kolejnosc"_s, int(p)}, {u"Tekst"_s, Wartosci[p].Tekst}});
}
