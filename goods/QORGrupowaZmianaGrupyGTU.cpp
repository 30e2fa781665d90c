/*
 * Sets or clears Towar.GrupaGTU for the marked goods, and NowaWartosc steers all of it: a code is
 * written as it stands, an empty text means the assignment is removed. The read gives the current
 * code, CzyMaWartosc tells which goods already hold the new one, and ZapiszPartie queues a log row
 * and the update for a batch.
 */
#include "goods/QORGrupowaZmianaGrupyGTU.h"

#include "platform/korvel/MField.h"
#include "platform/qordb/QORBazaDanych.h"

#include <QStringList>

using namespace Qt::StringLiterals;

TQORGrupowaZmianaGrupyGTU::TQORGrupowaZmianaGrupyGTU(const TMacSetOfIntegers& zaznaczone,
                                                     TDmQORWDWykazy* wykazy)
    : TQORGrupowaZmianaTowarow(zaznaczone, wykazy, u"Grupowa zmiana grupy GTU"_s)
{
}

TQORGrupowaZmianaTowarow::TTekstyBlokady TQORGrupowaZmianaGrupyGTU::PodajTekstyBlokady() const
{
    return {u"Zaznaczono towary, dla których centrala sieci narzuca grupę GTU."_s,
            u"Towary z centralną blokadą grupy GTU"_s,
            u"Wszystkie zaznaczone towary mają zablokowaną zmianę grupy GTU."_s};
}

// Both forms end in a blank so that the rest of the question can follow directly.
QString TQORGrupowaZmianaGrupyGTU::PodajFrazePytania() const
{
    return NowaWartosc.isEmpty() ? u"Usunąć przypisanie do grup GTU "_s
                                 : u"Ustawić grupę GTU: "_s + NowaWartosc + u' ';
}

QString TQORGrupowaZmianaGrupyGTU::PodajTekstOdczytu() const
{
    return u"Odczyt aktualnych grup GTU..."_s;
}

QString TQORGrupowaZmianaGrupyGTU::PodajTekstZapisu() const
{
    return u"Aktualizacja grupy GTU..."_s;
}

QString TQORGrupowaZmianaGrupyGTU::PodajZapytanie() const
{
    return u"select T.TowId, T.GrupaGTU from Towar T\r\n"_s;
}

bool TQORGrupowaZmianaGrupyGTU::CzyMaWartosc(const QVariantList& wiersz) const
{
    // Exactly: a code differing in case or blanks is written again.
    return TMField::NaTekst(wiersz[1]) == NowaWartosc;
}

void TQORGrupowaZmianaGrupyGTU::ZapiszPartie(TQORBazaDanych& baza, const QString& listaIdow)
{
    // The log text shows the step from old to new: coalesce puts an empty text for goods without a
    // group, and the cast limits the new code to 20 characters there.
    const QVariantMap wartosc{{u"Nowa"_s, NowaWartosc}};
    // Inserted before the update, so that the text carries the old code.
    baza.ExecSQLWKolejce(
        u"INSERT INTO Zmiana (SesjaId, Czas, Akcja, Tabela, Tekst, TabId)\r\n"
        "SELECT :Sesja, getdate(), 233, 9, "_s +
            PolaczTeksty({u"coalesce(T.GrupaGTU, '')"_s, u"' -> '"_s, u"cast(:Nowa as varchar(20))"_s}) +
            u", T.Towid\r\nFROM Towar T WHERE T.Towid in ("_s + listaIdow + u")\r\n"_s,
        {{u"Sesja"_s, baza.GetSesjaId()}, {u"Nowa"_s, NowaWartosc}});
    // Removal writes NULL, not an empty text, and then binds no value because the statement has no
    // :Nowa.
    baza.ExecSQLWKolejce(u"update Towar set GrupaGTU = "_s +
                             (NowaWartosc.isEmpty() ? u"NULL"_s : u":Nowa"_s) +
                             u", Zmiana = getdate(), ZmianaIstotna = getdate() \r\nwhere TowId in ("_s +
                             listaIdow + u")\r\n"_s,
                         NowaWartosc.isEmpty() ? QVariantMap() : wartosc);
}

// The same emptiness test as in the write picks the wording, so NowaWartosc must not change
// between the run and the report.
QString TQORGrupowaZmianaGrupyGTU::PodajWynik() const
{
    return (NowaWartosc.isEmpty() ? u"Usunięto przypisanie do grup GTU "_s
                                  : u"Przypisano do grupy: "_s + NowaWartosc + u' ') +
           u"tylu towarom: "_s + QString::number(IleZmienionych) + u".\r\n"_s +
           u"Tyle towarów pominięto: "_s + QString::number(IlePominietych) +
           u" bo już miały tak ustawioną grupę GTU.\r\n"_s;
}
