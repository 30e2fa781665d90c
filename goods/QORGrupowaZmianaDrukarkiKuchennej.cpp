/*
 * Replaces the kitchen printer numbers of the marked goods by the set in NoweNumery and words the
 * question, the progress texts and the report. NoweNumery must be filled before the texts or the
 * write are asked for, since PodajTekstNumerow turns it into the list that the question, the
 * comparison and the write share. PodajZapytanie, CzyMaWartosc and ZapiszPartie belong together:
 * the first fixes the columns the second reads by position, and the third must store exactly what
 * the second takes as equal.
 */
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

QString TQORGrupowaZmianaDrukarkiKuchennej::Tekst(const char* id, const QString& polski) const
{
    return TQORGrupowaZmianaTowarow::Tekst(SekcjaDrukarek, id, polski);
}

// Ticked 2, 5 and 10 give "2,5,10". ZapiszPartie stores this text and CzyMaWartosc compares it
// character by character, so another separator or a blank would make the lists already stored
// count as different.
QString TQORGrupowaZmianaDrukarkiKuchennej::PodajTekstNumerow() const
{
    QStringList numery;
    for (int n : NoweNumery.Values())
        numery << QString::number(n);
    return numery.join(u',');
}

QString TQORGrupowaZmianaDrukarkiKuchennej::PodajNazweNumerow(const char* id) const
{
    return NoweNumery.GetCount() == 0 ? Tekst(id, u"nie wybrano"_s) : PodajTekstNumerow();
}

TQORGrupowaZmianaTowarow::TTekstyBlokady TQORGrupowaZmianaDrukarkiKuchennej::PodajTekstyBlokady() const
{
    TTekstyBlokady t{
        Tekst("str", u"Zaznaczono towary, dla których centrala sieci narzuca numer drukarki kuchennej."_s),
        Tekst("TxToolsMsgBoxstrc_str", u"Towary z centralną blokadą numeru drukarki kuchennej"_s),
        Tekst("TxToolsMsgBox_00002",
              u"Wszystkie zaznaczone towary mają zablokowaną zmianę numeru drukarki."_s),
        Tekst("TxToolsMsgBox_00003", Tytul)};
    // The struct's own text serves as the Polish fallback here, so t has to exist before these two
    // lines are filled.
    t.Linia2 = Tekst("str_00001", t.Linia2);
    t.Linia3 = Tekst("str_00002", t.Linia3);
    return t;
}

QString TQORGrupowaZmianaDrukarkiKuchennej::PodajTekstPustego() const
{
    return Tekst("TxToolsMsgBox", TQORGrupowaZmianaTowarow::PodajTekstPustego());
}

QString TQORGrupowaZmianaDrukarkiKuchennej::PodajTytulPustego() const
{
    return Tekst("TxToolsMsgBox_00001", Tytul);
}

// The opening quote is part of the translated text and the closing one is added here, so a
// translation has to keep its quote. With 2 and 5 ticked and three goods it asks for "2,5" and
// ends in "dla 3 towarów?"; only a count of 1 takes the singular.
QString TQORGrupowaZmianaDrukarkiKuchennej::PodajPytanie() const
{
    const int ile = DoZmiany.GetCount();
    return Tekst("str_00010", u"Czy ustawić teraz numer drukarki kuchennej na wartość \""_s) +
           PodajNazweNumerow("str_00011") + u"\"\r\n"_s + Tekst("str_00012", u"dla "_s) +
           QString::number(ile) +
           (ile == 1 ? Tekst("str_00013", u" towaru?"_s) : Tekst("str_00014", u" towarów?"_s));
}

QString TQORGrupowaZmianaDrukarkiKuchennej::PodajTytulPytania() const
{
    return Tekst("ifTxToolsMsgBoxstrc_str", Tytul);
}

QString TQORGrupowaZmianaDrukarkiKuchennej::PodajTytulAnalizy() const
{
    return Tekst("AFmProgrUstawTek", Tytul);
}

QString TQORGrupowaZmianaDrukarkiKuchennej::PodajTekstAnalizyBlokad() const
{
    return Tekst("AFmProgrUstawTek_00001", TQORGrupowaZmianaTowarow::PodajTekstAnalizyBlokad());
}

QString TQORGrupowaZmianaDrukarkiKuchennej::PodajTytulZmiany() const
{
    return Tekst("AFmProgrUstawTek_00002", Tytul);
}

QString TQORGrupowaZmianaDrukarkiKuchennej::PodajTekstOdczytu() const
{
    return Tekst("AFmProgrUstawTek_00003", u"Odczyt aktualnych numerów..."_s);
}

QString TQORGrupowaZmianaDrukarkiKuchennej::PodajTekstZapisu() const
{
    return Tekst("AFmProgrUstawTek_00004", u"Aktualizacja numerów..."_s);
}

QString TQORGrupowaZmianaDrukarkiKuchennej::PodajTytulRaportu() const
{
    return Tekst("TxToolsMsgBoxstrc_str_00001", Tytul);
}

QString TQORGrupowaZmianaDrukarkiKuchennej::PodajPoczatekRaportu(bool zakonczona) const
{
    return zakonczona ? Tekst("str_00003", u"Operacja zakończona."_s)
                      : Tekst("str_00004", u"Operacja została przerwana!"_s);
}

QString TQORGrupowaZmianaDrukarkiKuchennej::PodajZapytanie() const
{
    // CzyMaWartosc reads by position: 1 is NrDrukarki, 2 the note. The subselect may yield one row
    // at most per goods item, and ZapiszPartie keeps to that by deleting before it inserts; goods
    // without that row still come back, with a null text.
    return u"select T.TowId, T.NrDrukarki, (select N.Tekst from Notatki N where N.TowId = T.TowId and "
           "Kolejnosc = 29) as Tekst\r\nfrom Towar T\r\n"_s;
}

// With 2 and 5 ticked, goods holding 2 and "2,5" are left alone, while goods holding 2 and "2" are
// written.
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
    // With no number ticked the delete above stands alone. Selecting from Towar gives one note per
    // goods item of the batch in a single statement.
    if (NoweNumery.GetCount() > 0)
        baza.ExecSQLWKolejce(u"insert into Notatki (TowId, Kolejnosc, Tekst, KoniecLinii)\r\n"
                             " select TowId, 29, :Tekst, 0\r\n from Towar where TowId in ("_s +
                                 listaIdow + u")\r\n"_s,
                             {{u"Tekst"_s, PodajTekstNumerow()}});
    // NrDrukarki takes the lowest number, and front() is reached only when there is one; :Nr is
    // bound only in the statement that names it.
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
    // An empty choice reads "nie wybrano" between the quotes, or its translation, rather than
    // nothing.
    const QString numery = PodajNazweNumerow("str_00006");
    return Tekst("str_00005", u"Zmieniono numer drukarki na \""_s) + numery +
           Tekst("str_00007", u"\" dla tylu towarów: "_s) + QString::number(IleZmienionych) + u".\r\n"_s +
           Tekst("str_00008", u"Tyle towarów pominięto: "_s) + QString::number(IlePominietych) +
           Tekst("str_00009", u" bo już miały taki numer drukarki kuchennej."_s) + u"\r\n"_s;
}
