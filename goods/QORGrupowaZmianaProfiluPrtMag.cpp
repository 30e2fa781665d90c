/*
 * Sets one lot-handling profile on the marked goods by filling in the hooks of the base class's
 * group change. Wykonaj chains two base steps: AnalizujBlokady fills DoZmiany, then WykonajZmiane
 * reads those goods with PodajZapytanie, sorts them with CzyMaWartosc and writes them batch by
 * batch through ZapiszPartie. Profil has to be set before Wykonaj, since both the comparison and
 * the written values come from it. PodajWynik turns the counters of the run into the closing
 * report.
 */
#include "goods/QORGrupowaZmianaProfiluPrtMag.h"

#include "config/DmQORWDWykazy.h"
#include "framework/Postep.h"
#include "goods/ZmianaTowarowPartiami.h"
#include "platform/korvel/MField.h"
#include "platform/qordb/QORBazaDanych.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace
{
constexpr const char* SekcjaProfilu = "QorWyDok_FQorWyPf";
}

TQORGrupowaZmianaProfiluPrtMag::TQORGrupowaZmianaProfiluPrtMag(const TMacSetOfIntegers& zaznaczone,
                                                               TDmQORWDWykazy* wykazy)
    : TQORGrupowaZmianaTowarow(zaznaczone, wykazy, u"Grupowa zmiana profilu obsługi partii towarów"_s)
{
}

bool TQORGrupowaZmianaProfiluPrtMag::Wykonaj()
{
    // WykonajZmiane clears these too, but a stop during the lock analysis comes before that and
    // still ends in a report, which would then show the counts of an earlier run.
    IleZmienionych = IlePominietych = 0;
    return WykonajZRaportem(
        Wykazy, Tytul,
        [this](TPostep& postep) {
            AnalizujBlokady(postep);
            WykonajZmiane(postep);
        },
        [this](bool zakonczona) { return PodajRaport(zakonczona); }, PodajTytulRaportu());
}

QString TQORGrupowaZmianaProfiluPrtMag::PodajTytulAnalizy() const
{
    return Tekst(SekcjaProfilu, "WewnFiltAFmProgrUstawTek", u"Analiza blokad profilu"_s);
}

QString TQORGrupowaZmianaProfiluPrtMag::PodajTekstAnalizyBlokad() const
{
    return Tekst(SekcjaProfilu, "WewnFiltAFmProgrUstawTek_00001",
                 TQORGrupowaZmianaTowarow::PodajTekstAnalizyBlokad());
}

QString TQORGrupowaZmianaProfiluPrtMag::PodajTytulZmiany() const
{
    return Tekst(SekcjaProfilu, "AFmProgrUstawTek", Tytul);
}

QString TQORGrupowaZmianaProfiluPrtMag::PodajTekstOdczytu() const
{
    return Tekst(SekcjaProfilu, "AFmProgrUstawTek_00001", u"Odczyt aktualnych profili..."_s);
}

QString TQORGrupowaZmianaProfiluPrtMag::PodajTekstZapisu() const
{
    return Tekst(SekcjaProfilu, "AFmProgrUstawTek_00002", u"Aktualizacja profili..."_s);
}

QString TQORGrupowaZmianaProfiluPrtMag::PodajTytulRaportu() const
{
    return Tekst(SekcjaProfilu, "TxToolsMsgBoxstrc_str", Tytul);
}

QString TQORGrupowaZmianaProfiluPrtMag::PodajZapytanie() const
{
    // The column order is fixed, because CzyMaWartosc reads the profile at index 1. The alias T
    // has to stay as well: WykonajZmiane passes the name T.TowId along with this query.
    return u"select T.TowId, T.ObslugaPartii\r\nfrom Towar T\r\n"_s;
}

bool TQORGrupowaZmianaProfiluPrtMag::CzyMaWartosc(const QVariantList& wiersz) const
{
    return TMField::NaCalkowita(wiersz[1]) == Profil;
}

// Going from profile 2 to profile 5 records the text "2 -> 5". The coalesce covers goods with no
// profile yet: a null part could turn the whole joined text into null, whereas now it reads " ->
// 5".
void TQORGrupowaZmianaProfiluPrtMag::ZapiszPartie(TQORBazaDanych& baza, const QString& listaIdow)
{
    // Inserted before the update, so that the text carries the old profile.
    baza.ExecSQLWKolejce(u"INSERT INTO Zmiana (SesjaId, Czas, Akcja, Tabela, Tekst, TabId)\r\n"
                         "SELECT :Sesja, getdate(), 227, 9, "_s +
                             PolaczTeksty({u"coalesce(cast(T.ObslugaPartii as varchar(20)), '')"_s,
                                           u"' -> '"_s, u"cast(:Nowy as varchar(20))"_s}) +
                             u", T.Towid from Towar T where T.Towid in ("_s + listaIdow + u")"_s,
                         {{u"Sesja"_s, baza.GetSesjaId()}, {u"Nowy"_s, QString::number(Profil)}});
    baza.ExecSQLWKolejce(
        u"update Towar set\r\n ObslugaPartii = :Profil,\r\n Zmiana = getdate(), ZmianaIstotna = "
        u"getdate()\r\nwhere TowId in ("_s +
            listaIdow + u")\r\n"_s,
        {{u"Profil"_s, Profil}});
}

bool TQORGrupowaZmianaProfiluPrtMag::CzyOznaczycSklepy() const
{
    // Wider than the base rule, which asks CzyCentrala alone: here CentralaNaModemach is enough by
    // itself.
    return Wykazy->CzyCentrala(false) || Wykazy->CentralaNaModemach;
}

QString TQORGrupowaZmianaProfiluPrtMag::PodajWynik() const
{
    QString w = u"Zmieniono profil dla tylu towarów: "_s + QString::number(IleZmienionych) + u".\r\n"_s;
    if (IlePominietych > 0)
        w += u"Tyle towarów pominięto: "_s + QString::number(IlePominietych) +
             u" bo już wcześniej miały wybrany ten profil.\r\n"_s;
    return w;
}
