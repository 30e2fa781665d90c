/*
 * Sets or clears the default print order of many goods at once, as a group change built on a
 * common base class. Most overrides only supply this operation's texts, while WykonajZmiane does
 * the work: it cuts the ids to change into batches and writes them all in one transaction. The
 * value is kept as a row of Notatki with Kolejnosc 134, and each batch also records its goods in
 * Zmiana.
 */
#include "goods/QORGrupowaZmianaDomyslnaKolejnoscWydruku.h"

#include "config/ListyLiczb.h"
#include "framework/Postep.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/qordb/QORBazaDanych.h"

using namespace Qt::StringLiterals;

TQORGrupowaZmianaDomyslnaKolejnoscWydruku::TQORGrupowaZmianaDomyslnaKolejnoscWydruku(
    const TMacSetOfIntegers& zaznaczone, TDmQORWDWykazy* wykazy)
    : TQORGrupowaZmianaTowarow(zaznaczone, wykazy, u"Grupowa zmiana - domyślna kolejność wydruku"_s)
{
    // The number of ids in one SQL list: 600 goods are written as 250, 250 and 100.
    WielkoscPartii = 250;
}

// Fixes the text group of this operation, so the overrides below pass only a text's id and its
// Polish wording.
QString TQORGrupowaZmianaDomyslnaKolejnoscWydruku::Tekst(const char* id, const QString& polski) const
{
    return TQORGrupowaZmianaTowarow::Tekst("QorWyDok_FQorGDKW_001", id, polski);
}

TQORGrupowaZmianaTowarow::TTekstyBlokady TQORGrupowaZmianaDomyslnaKolejnoscWydruku::PodajTekstyBlokady() const
{
    TTekstyBlokady t{
        Tekst("TFmQORGrPokazIWystr",
              u"Zaznaczono towary, dla których centrala sieci narzuca domyślną kolejność wydruku."_s),
        Tekst("IWyTxToolsMsgBoxstrc_str", u"Towary z centralną blokadą"_s),
        Tekst("MGrPokazIWyTxToolsMsgBox_00002",
              u"Wszystkie zaznaczone towary mają zablokowaną zmianę domyślnej kolejności wydruku"_s),
        Tekst("MGrPokazIWyTxToolsMsgBox_00003", u"Uwaga"_s)};
    // These lines are looked up again under this operation's own ids, with the wording already in
    // the structure as the Polish text.
    t.Linia2 = Tekst("TFmQORGrPokazIWystr_00001", t.Linia2);
    t.Linia3 = Tekst("TFmQORGrPokazIWystr_00002", t.Linia3);
    return t;
}

QString TQORGrupowaZmianaDomyslnaKolejnoscWydruku::PodajTytulPustego() const
{
    return Tekst("MGrPokazIWyTxToolsMsgBox_00001", Tytul);
}

QString TQORGrupowaZmianaDomyslnaKolejnoscWydruku::PodajTekstPustego() const
{
    return Tekst("MGrPokazIWyTxToolsMsgBox", TQORGrupowaZmianaTowarow::PodajTekstPustego());
}

QString TQORGrupowaZmianaDomyslnaKolejnoscWydruku::PodajTytulAnalizy() const
{
    return Tekst("WewnFiltAFmProgrUstawTek", Tytul);
}

QString TQORGrupowaZmianaDomyslnaKolejnoscWydruku::PodajTekstAnalizyBlokad() const
{
    return Tekst("WewnFiltAFmProgrUstawTek_00001", TQORGrupowaZmianaTowarow::PodajTekstAnalizyBlokad());
}

QString TQORGrupowaZmianaDomyslnaKolejnoscWydruku::PodajPoczatekRaportu(bool zakonczona) const
{
    return zakonczona ? Tekst("TFmQORGrPokazIWystr_00003", u"Operacja zakończona."_s)
                      : Tekst("TFmQORGrPokazIWystr_00004", u"Operacja została przerwana!"_s);
}

QString TQORGrupowaZmianaDomyslnaKolejnoscWydruku::PodajTytulRaportu() const
{
    return Tekst("IWyTxToolsMsgBoxstrc_str_00001", Tytul);
}

// Either all batches are stored or none: an exception from any of them rolls the transaction back
// and goes on to the caller.
void TQORGrupowaZmianaDomyslnaKolejnoscWydruku::WykonajZmiane(TPostep& postep)
{
    postep.UstawTekst1(Tekst("WewnZmieAFmProgrUstawTek", Tytul));
    postep.UstawTekst2(QString());
    postep.UstawTekst3(QString());
    postep.UstawProcent(-1);
    // Leaves before a transaction is opened, so an empty choice touches no data.
    if (DoZmiany.GetCount() == 0)
        return;
    TQORBazaDanych& baza = Baza();
    baza.StartTransakcji();
    try {
        TMacSetOfIntegers paczka(WielkoscPartii);
        for (int id : DoZmiany.Values()) {
            paczka.Add(id);
            if (paczka.GetCount() >= WielkoscPartii) {
                ZapiszPaczke(paczka);
                paczka.Clear();
            }
        }
        // The last batch is empty when the count is a multiple of the batch size, and writing it
        // would put an empty list into the SQL.
        if (paczka.GetCount() > 0)
            ZapiszPaczke(paczka);
        baza.KoniecTransakcji();
    } catch (...) {
        baza.WycofTransakcji();
        throw;
    }
}

// Replaces the print-order rows of one batch; the caller must have opened the transaction. The
// same id list serves all three statements, so they concern the same goods.
void TQORGrupowaZmianaDomyslnaKolejnoscWydruku::ZapiszPaczke(const TMacSetOfIntegers& paczka)
{
    TQORBazaDanych& baza = Baza();
    const QString lista = FormatujListeLiczb(paczka, 1, 16, true);
    // Deleting first keeps a goods item from having two such rows after the insert, and is all
    // that is needed to clear the setting.
    baza.ExecSQLWKolejce(u"delete from Notatki\r\nwhere TowId in ("_s + lista +
                         u")\r\nand   Kolejnosc = 134\r\n"_s);
    // Zero or less means no print order, so nothing is put back. The member Kolejnosc is written
    // as text into the column Tekst, while the column of its own name gets the constant 134: a
    // value of 5 is stored as '5'. Selecting from Towar leaves out ids that have no goods row.
    if (Kolejnosc > 0)
        baza.ExecSQLWKolejce(u"insert into Notatki (TowId, Kolejnosc, Tekst, KoniecLinii)\r\n"
                             " select TowId, 134, '"_s +
                             QString::number(Kolejnosc) + u"', 0\r\n from Towar where TowId in ("_s + lista +
                             u")\r\n"_s);
    // Writes one change row for each goods item found in Towar, with the session's id and the
    // database server's time, also when the setting was only cleared.
    baza.ExecSQLWKolejce(u"INSERT INTO Zmiana (SesjaId, Czas, Akcja, Tabela, Tekst, TabId)\r\n"
                         "SELECT :Sesja, getdate(), 204, 9, '', Towid from Towar where Towid in ("_s +
                             lista + u")"_s,
                         {{u"Sesja"_s, baza.GetSesjaId()}});
}
