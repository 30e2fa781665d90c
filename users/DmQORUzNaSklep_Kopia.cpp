#include "config/DmQORWDWykazy.h"
#include "contractors/DmQORKontrahent.h"
#include "contractors/DmQORListaKontrahentow.h"
#include "framework/QORPrzerwanie.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/korvel/xTools.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORFunkcjeUprawnien.h"
#include "users/DmQORUzNaSklep.h"

#include <QMap>
#include <QStringList>
#include <optional>

using namespace Qt::StringLiterals;

namespace DmQORUzNaSklep_Kopia_detail
{

constexpr int NajdluzszaLista = 1000;
constexpr int Tak = 6, Nie = 7;

QString Tekst(const char* id, const QString& domyslny)
{
    return TMLgTools::GetString(u"QorWyDok_DQorUzNS"_s, QString::fromLatin1(id), domyslny);
}

// The shops named in a question, cut when too long to show.
class TListaSklepow
{
public:
    void Dodaj(TDmQORKontrahent& sklep)
    {
        const QString skrot = sklep.PodajSkrot().trimmed();
        FNazwy << (skrot.isEmpty() ? sklep.PodajNazwa().trimmed() : skrot) + u" ["_s +
                      QString::number(sklep.PodajId()) + u']';
    }
    QString Tekst() const
    {
        const QString tekst = FNazwy.join(u", "_s);
        return tekst.size() > NajdluzszaLista ? tekst.left(NajdluzszaLista) + u"..."_s : tekst;
    }

private:
    QStringList FNazwy;
};

struct TPrzesiew {
    TMacSetOfIntegers Wybrane;
    QMap<int, int> Istniejacy;
    // Shop id to the unlinked replica user there.
    QMap<int, int> WReplice;
    QSet<int> KolizjaNumeru;
    TListaSklepow ListaIstniejacych, ListaReplik, ListaKolizji;

    void Usun(const QList<int>& sklepy)
    {
        for (int sklep : sklepy) {
            Wybrane.Remove(sklep);
            Istniejacy.remove(sklep);
            WReplice.remove(sklep);
            KolizjaNumeru.remove(sklep);
        }
    }
};

QString Podsumowanie(int utworzeni, int zaktualizowani)
{
    return Tekst("TDmQORUzKopiujUzstr_00039", u"Operacja zakończona.\n"_s) +
           Tekst("TDmQORUzKopiujUzstr_00040", u"Utworzono nowych użytkowników: "_s) +
           QString::number(utworzeni) + u"\n"_s +
           Tekst("TDmQORUzKopiujUzstr_00041", u"Zakualizowano istniejących: "_s) +
           QString::number(zaktualizowani) + u"\n"_s;
}

} // namespace DmQORUzNaSklep_Kopia_detail

void KopiujUzytkownikaNaSklepy(TDmQORWDWykazy* wykazy, int uzNSId)
{
    using namespace DmQORUzNaSklep_Kopia_detail;
    auto zrodlo = TDmQORWDBase::Utworz<TDmQORUzNaSklep>(nullptr, wykazy);
    zrodlo->Wczytaj(uzNSId);
    const QString identyfikator = zrodlo->PodajIdentyfikator();

    TPrzesiew p;
    {
        auto sklepy = TDmQORWDBase::Utworz<TDmQORListaKontrahentow>(nullptr, false, wykazy);
        sklepy->UstawRodzajListy(6);
        sklepy->SzukanyId = zrodlo->PodajSklepId();
        sklepy->Tytul =
            Tekst("CMUzKopiujUzLiKoAlternat_00001", u"Na które sklepy skopiować użytkownika: "_s) +
            identyfikator;
        if (!sklepy->WybierzElementyZZaznaczeniem(p.Wybrane, false, nullptr, false))
            throw EQORPrzerwanie();
    }

    const bool kasjer = zrodlo->Uprawnienia.Contains(Uprawnienie::ObslugaNaKasach);
    const std::vector<int> wybrane = p.Wybrane.Values();
    for (auto it = wybrane.rbegin(); it != wybrane.rend(); ++it) {
        const int id = *it;
        if (id == zrodlo->PodajSklepId()) {
            p.Wybrane.Remove(id);
            continue;
        }
        auto kontrahent = TDmQORWDBase::Utworz<TDmQORKontrahent>(nullptr, wykazy);
        kontrahent->Wczytaj(id);
        if (!kontrahent->CzySklep()) {
            p.Wybrane.Remove(id);
            continue;
        }
        const int istniejacy = TDmQORUzNaSklep::ZnajdzUzytkownikaSklepu(wykazy, identyfikator, id, false);
        if (istniejacy > 0) {
            p.Istniejacy[id] = istniejacy;
            p.ListaIstniejacych.Dodaj(*kontrahent);
        }
        int sklepUzId = -1;
        if (TDmQORUzNaSklep::ZnajdzUzytkownikaRepliki(wykazy, identyfikator, id, sklepUzId)) {
            p.WReplice[id] = sklepUzId;
            p.ListaReplik.Dodaj(*kontrahent);
        }
        int innyId = -1;
        bool aktywny = false;
        QString innyIdent, nazwisko;
        if (kasjer && TDmQORUzNaSklep::ZnajdzKasjeraWgNumeru(
                          wykazy, innyId, innyIdent, -1, zrodlo->PodajNrKasjera(), id, aktywny, nazwisko)) {
            p.KolizjaNumeru.insert(id);
            p.ListaKolizji.Dodaj(*kontrahent);
        }
    }
    if (p.Wybrane.GetIsEmpty()) {
        TxTools::MsgBox(
            Tekst("MUzKopiujUzTxToolsMsgBox_00002",
                  u"Żaden z wybranych kontrahentów nie jest sklepem - klonowanie będzie anulowane"_s),
            Tekst("MUzKopiujUzTxToolsMsgBox_00003", u"Zły wybór sklepów"_s), 0x30);
        throw EQORPrzerwanie();
    }

    if (!p.Istniejacy.isEmpty() &&
        TxTools::MsgBox(
            Tekst("TDmQORUzKopiujUzstr_00021", u"Na sklepach: \n"_s) + p.ListaIstniejacych.Tekst() + u"\n"_s +
                Tekst("TDmQORUzKopiujUzstr_00022", u"istnieje już użytkownik o identyfikatorze: "_s) +
                identyfikator + u".\n"_s +
                Tekst("TDmQORUzKopiujUzstr_00023", u"Nadpisać dane takich użytkowników na sklepach?"_s),
            Tekst("zifmrYesTxToolsMsgBoxstr_00002", u"Użytkownicy istnieją"_s), 0x124) != Tak)
        p.Usun(p.Istniejacy.keys());

    bool noweNumery = false;
    if (!p.KolizjaNumeru.isEmpty()) {
        const int odpowiedz = TxTools::MsgBox(
            Tekst("TDmQORUzKopiujUzstr_00024", u"Uwaga!\r\n"_s) +
                Tekst("TDmQORUzKopiujUzstr_00025", u"Numer kasjera "_s) +
                QString::number(zrodlo->PodajNrKasjera()) +
                Tekst("TDmQORUzKopiujUzstr_00026",
                      u" jest już używany przez innego kasjera na sklepach:\r\n"_s) +
                p.ListaKolizji.Tekst() + u"\n"_s +
                Tekst(
                    "TDmQORUzKopiujUzstr_00027",
                    u"Może to powodować błędne transmisje listy kasjerów na kasy, np. pominięcie któregoś kasjera.\r\n"_s) +
                Tekst("TDmQORUzKopiujUzstr_00028",
                      u"Czy pomimo to zapisać użytkowników z takim numerem kasjera? \n\n"_s) +
                Tekst("TDmQORUzKopiujUzstr_00029",
                      u"TAK - utworzyć użytkowników pomimo konfliktów numerów\n"_s) +
                Tekst("TDmQORUzKopiujUzstr_00030",
                      u"NIE - utworzyć użytkowników nadając im nowy wolny numer kasjera\n"_s) +
                Tekst("TDmQORUzKopiujUzstr_00031",
                      u"ANULUJ - pomiń tworzenie użytkowników dla sklepów na których już "
                      "istnieją kasjerzy o takim numerze\n"_s),
            Tekst("TDmQORUzKopiujUzstr2_00001", u"Używany numer kasjera"_s), 0x233);
        if (odpowiedz == Nie)
            noweNumery = true;
        else if (odpowiedz != Tak)
            p.Usun(p.KolizjaNumeru.values());
    }

    if (!p.WReplice.isEmpty() &&
        TxTools::MsgBox(
            Tekst("TDmQORUzKopiujUzstr_00032",
                  u"W replikach sklepowych znaleziono użytkownika o identyfikatorze: "_s) +
                identyfikator + u"\n"_s + Tekst("TDmQORUzKopiujUzstr_00033", u"na sklepach: \n"_s) +
                p.ListaReplik.Tekst() + u"\n"_s +
                Tekst("TDmQORUzKopiujUzstr_00034",
                      u"Zostaną oni powiązani z tworzonymi teraz nowymi narzucanymi użytkownikami.\n"_s) +
                Tekst("TDmQORUzKopiujUzstr_00035",
                      u"Istniejącym użytkownikom na sklepach zostaną nadpisane ustawienia:\n"_s) +
                Tekst("TDmQORUzKopiujUzstr_00036",
                      u"przycisków zakładki narzędziowej, przydział do magazynów, przydział do kas.\n"_s) +
                Tekst("TDmQORUzKopiujUzstr_00037",
                      u"TAK - utworzyć powiązanie i nadpisać dane użytkownika na sklepie\n"_s) +
                Tekst("TDmQORUzKopiujUzstr_00038",
                      u"NIE - pominąć tworzenie użytkowników na sklepach na których już istnieją"_s),
            Tekst("zifmrYesTxToolsMsgBoxstr_00003", u"Użytkownicy w replikach"_s), 0x34) != Tak)
        p.Usun(p.WReplice.keys());

    // A new copy never goes out without a password: asked once, before anything is written.
    std::optional<QString> haslo;
    for (int sklep : p.Wybrane.Values())
        if (!p.Istniejacy.contains(sklep)) {
            haslo = wykazy->PodajBazeDanych()->PobierzHaslo(identyfikator, kzhNowyUzytkownik);
            if (!haslo || haslo->isEmpty())
                throw EQORPrzerwanie();
            break;
        }

    // A failed save ends the run with its error and no summary: the shops saved before it stay saved.
    int utworzeni = 0, zaktualizowani = 0;
    for (int sklep : p.Wybrane.Values()) {
        auto kopia = TDmQORWDBase::Utworz<TDmQORUzNaSklep>(nullptr, wykazy);
        const bool istniejacy = p.Istniejacy.contains(sklep);
        if (istniejacy)
            kopia->Wczytaj(p.Istniejacy.value(sklep));
        else
            kopia->Nowy();
        kopia->SklepDocelowy = sklep;
        kopia->KlonujUzytkownika(zrodlo.get());
        if (!istniejacy)
            kopia->NoweHaslo = *haslo;
        if (p.WReplice.contains(sklep))
            kopia->PowiazZUzytkownikiemRepliki(sklep, p.WReplice.value(sklep));
        if (noweNumery && p.KolizjaNumeru.contains(sklep)) {
            const int numer = TDmQORUzNaSklep::PodajWolnyNrKasjera(wykazy, sklep, -1);
            if (numer == 0)
                throw EMException(
                    u"Brak wolnego numeru kasjera w sklepie %1: wszystkie numery od 1 do 999 są "
                    "zajęte."_s.arg(sklep));
            kopia->UstawNrKasjera(numer);
        }
        kopia->Zapisz();
        ++(istniejacy ? zaktualizowani : utworzeni);
    }
    TxTools::MsgBox(Podsumowanie(utworzeni, zaktualizowani),
                    Tekst("KopiujUzTxToolsMsgBoxstr_00001", u"Kopiowanie użytkownika na sklepy"_s), 0x40);
}
