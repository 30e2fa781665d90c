#include "goods/QORGrupowaZmianaDrukarkiKuchennej.h"

#include "config/DmQORWDWykazy.h"
#include "platform/korvel/MField.h"
#include "platform/qordb/QORBazaDanych.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace
{
constexpr const char* SekcjaDrukarek = "QorWyDok_FQorGDKu";
}

TQORGrupowaZmianaDrukarkiKuchennej::TQORGrupowaZmianaDrukarkiKuchennej(const TMacSetOfIntegers& zaznaczone,
                                                                       TDmQORWDWykazy* wykazy)
    : TQORGrupowaZmianaTowarow(zaznaczone, wykazy, u"Grupowa zmiana nr drukarki kuchennej"_s), NoweNumery(0)
{
}

QString TQORGrupowaZmianaDrukarkiKuchennej::PodajTekstNumerow() const
{
    QStringList numery;
    for (int n : NoweNumery.Values())
        numery << QString::number(n);
    return numery.join(u',');
}

QString TQORGrupowaZmianaDrukarkiKuchennej::PodajNazweNumerow() const
{
    return NoweNumery.GetCount() == 0 ? u"nie wybrano"_s : PodajTekstNumerow();
}

TQORGrupowaZmianaTowarow::TTekstyBlokady TQORGrupowaZmianaDrukarkiKuchennej::PodajTekstyBlokady() const
{
    return {u"Zaznaczono towary, dla których centrala sieci narzuca numer drukarki kuchennej."_s,
            u"Towary z centralną blokadą numeru drukarki kuchennej"_s,
            u"Wszystkie zaznaczone towary mają zablokowaną zmianę numeru drukarki."_s};
}

QString TQORGrupowaZmianaDrukarkiKuchennej::PodajPytanie() const
{
    const int ile = DoZmiany.GetCount();
    return u"Czy ustawić teraz numer drukarki kuchennej na wartość \""_s + PodajNazweNumerow() +
           u"\"\r\ndla "_s + QString::number(ile) + (ile == 1 ? u" towaru?"_s : u" towarów?"_s);
}

QString TQORGrupowaZmianaDrukarkiKuchennej::PodajTytulAnalizy() const
{
    return Tekst(SekcjaDrukarek, "AFmProgrUstawTek", Tytul);
}

QString TQORGrupowaZmianaDrukarkiKuchennej::PodajTekstAnalizyBlokad() const
{
    return Tekst(SekcjaDrukarek, "AFmProgrUstawTek_00001",
                 TQORGrupowaZmianaTowarow::PodajTekstAnalizyBlokad());
}

QString TQORGrupowaZmianaDrukarkiKuchennej::PodajTytulZmiany() const
{
    return Tekst(SekcjaDrukarek, "AFmProgrUstawTek_00002", Tytul);
}

QString TQORGrupowaZmianaDrukarkiKuchennej::PodajTekstOdczytu() const
{
    return Tekst(SekcjaDrukarek, "AFmProgrUstawTek_00003", u"Odczyt aktualnych numerów..."_s);
}

QString TQORGrupowaZmianaDrukarkiKuchennej::PodajTekstZapisu() const
{
    return Tekst(SekcjaDrukarek, "AFmProgrUstawTek_00004", u"Aktualizacja numerów..."_s);
}

QString TQORGrupowaZmianaDrukarkiKuchennej::PodajTytulRaportu() const
{
    return Tekst(SekcjaDrukarek, "TxToolsMsgBoxstrc_str_00001", Tytul);
}

QString TQORGrupowaZmianaDrukarkiKuchennej::PodajPoczatekRaportu(bool zakonczona) const
{
    return zakonczona ? Tekst(SekcjaDrukarek, "str_00003", u"Operacja zakończona."_s)
                      : Tekst(SekcjaDrukarek, "str_00004", u"Operacja została przerwana!"_s);
}

QString TQORGrupowaZmianaDrukarkiKuchennej::PodajZapytanie() const
{
    return u"select T.TowId, T.NrDrukarki, (select N.Tekst from Notatki N where N.TowId = T.TowId and "
           "Kolejnosc = 29) as Tekst\r\nfrom Towar T\r\n"_s;
}

bool TQORGrupowaZmianaDrukarkiKuchennej::CzyMaWartosc(const QVariantList& wiersz) const
{
    // Both places must agree: the same main number with another list is written, and the reverse.
    const int glowny = NoweNumery.GetCount() == 0 ? 0 : NoweNumery.Values().front();
    return TMField::NaCalkowita(wiersz[1]) == glowny && TMField::NaTekst(wiersz[2]) == PodajTekstNumerow();
}

void TQORGrupowaZmianaDrukarkiKuchennej::ZapiszPartie(TQORBazaDanych& baza, const QString& listaIdow)
{
    baza.ExecSQLWKolejce(u"delete from Notatki where TowId in ("_s + listaIdow +
                         u") and Kolejnosc = 29\r\n"_s);
    if (NoweNumery.GetCount() > 0)
        baza.ExecSQLWKolejce(u"insert into Notatki (TowId, Kolejnosc, Tekst, KoniecLinii)\r\n"
                             " select TowId, 29, :Tekst, 0\r\n from Towar where TowId in ("_s +
                                 listaIdow + u")\r\n"_s,
                             {{u"Tekst"_s, PodajTekstNumerow()}});
    baza.ExecSQLWKolejce(
        u"update Towar set\r\n"_s +
            (NoweNumery.GetCount() > 0 ? u" NrDrukarki = :Nr,"_s : u" NrDrukarki = null,"_s) +
            u"\r\n Zmiana = getdate(), ZmianaIstotna = getdate()\r\nwhere TowId in ("_s + listaIdow +
            u")\r\n"_s,
        NoweNumery.GetCount() > 0 ? QVariantMap{{u"Nr"_s, NoweNumery.Values().front()}} : QVariantMap());
}

bool TQORGrupowaZmianaDrukarkiKuchennej::CzyOznaczycSklepy() const
{
    return Wykazy->CzyCentrala(false) || Wykazy->CentralaNaModemach;
}

QString TQORGrupowaZmianaDrukarkiKuchennej::PodajWynik() const
{
    const QString numery = NoweNumery.GetCount() == 0 ? Tekst(SekcjaDrukarek, "str_00006", u"nie wybrano"_s)
                                                      : PodajTekstNumerow();
    return Tekst(SekcjaDrukarek, "str_00005", u"Zmieniono numer drukarki na \""_s) + numery +
           Tekst(SekcjaDrukarek, "str_00007", u"\" dla tylu towarów: "_s) + QString::number(IleZmienionych) +
           u".\r\n"_s + Tekst(SekcjaDrukarek, "str_00008", u"Tyle towarów pominięto: "_s) +
           QString::number(IlePominietych) +
           Tekst(SekcjaDrukarek, "str_00009", u" bo już miały taki numer drukarki kuchennej."_s) + u"\r\n"_s;
}
