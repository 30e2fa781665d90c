#include "lists/QORWykLadWTle_Dokumenty.h"
#include "lists/RegulyKolumnDokumentow.h"

#include "documents/PolaTekstu.h"
#include "framework/Liczby.h"
#include "lists/QORWykLadWTle_DaneDokumentu.h"
#include "lists/QORWykLadWTle_FiltrKontekstowy.h"
#include "lists/QORWykLadWTle_FiltrZakres.h"
#include "lists/QORWykLadWTle_Filtr_DokFormyPlatDF.h"
#include "lists/QORWykLadWTle_Filtr_DokFormyPlatnosci.h"
#include "lists/QORWykLadWTle_Filtr_DokKasa.h"
#include "lists/QORWykLadWTle_Filtr_DokKontaBankowe.h"
#include "lists/QORWykLadWTle_Filtr_DokKontrahent.h"
#include "lists/QORWykLadWTle_Filtr_DokSklepy.h"
#include "lists/QORWykLadWTle_Filtr_DokTowar.h"
#include "lists/QORWykLadWTle_Filtr_DokTypy.h"
#include "lists/QORWykLadWTle_Filtr_DokZakresDat.h"
#include "lists/QORWykLadWTle_IdentyfikatoryDoWyszukania.h"
#include "lists/QORWykLadWTle_Kolumna.h"
#include "lists/QORWykLadWTle_ListaFiltrow.h"
#include "lists/QORWykLadWTle_Podsumowania_Dokumenty.h"
#include "lists/QORWykLadWTle_StronaIndeksu.h"
#include "lists/QORWykLadWTle_Ustawienia.h"
#include "lists/QORWykLadWTle_WspolneSzczegoly_Kasy.h"
#include "lists/QORWykLadWTle_WspolneSzczegoly_Kontrahenci.h"
#include "lists/QORWykLadWTle_WspolneSzczegoly_Magazyny.h"
#include "lists/QORWykLadWTle_WspolneSzczegoly_Sklepy.h"
#include "lists/WyrazeniaDokumentow.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/korvel/dtTools.h"
#include "platform/qordb/QORBazaDanych.h"

namespace
{
// An amount read as the list shows it: two decimals, 0 for a missing or null column.
double Kwota(const TMField* pole)
{
    return pole && !pole->GetIsNull() ? PobierzKwoteZPola(*pole, 2).ToDouble() : 0.0;
}

double KwotaMinusKopia(const TKMQuery& q, const QString& pole)
{
    return Kwota(q.FindField(pole)) - Kwota(q.FindField(QStringLiteral("KOR_") + pole));
}
} // namespace

bool TQORWykLadWTle_Dokumenty::PodajCzesciWyszukiwania(int kolumna, bool dlaSklepow, int opcje,
                                                       QString& glowa, QString& operand, QString& koniec,
                                                       bool& zKoncem) const
{
    glowa.clear();
    operand.clear();
    koniec.clear();
    zKoncem = true;
    const QString p = dlaSklepow ? QStringLiteral("SD.") : QStringLiteral("D.");
    const QString wyrazenie = PodajSQLKolumnyKwotowej(kolumna, dlaSklepow).trimmed();
    if (!wyrazenie.isEmpty() || kolumna == 11) {
        operand = wyrazenie.isEmpty() ? p + QStringLiteral("NrDok") : wyrazenie;
        zKoncem = false;
        return true;
    }
    const QString tekstDok = dlaSklepow
                                 ? QStringLiteral("SklepTekstDok T\r\n"
                                                  " where T.SklepDokId = SD.SklepDokId and T.SklepId = "
                                                  "SD.SklepId\r\n")
                                 : QStringLiteral("TekstDok T\r\n where T.DokId = D.DokId\r\n");
    const auto tekst = [&](int znaczenie) {
        return QStringLiteral("exists (select T.Tekst from ") + tekstDok +
               QStringLiteral(" and   T.Znaczenie = ") + QString::number(znaczenie) +
               QStringLiteral("\r\n and   ");
    };
    koniec = QStringLiteral(")");
    if (kolumna >= 1000 && kolumna <= 1999) {
        glowa = tekst(kolumna - 1000);
        operand = QStringLiteral("T.Tekst");
        return true;
    }
    // Contractors that are persons only for a user with right 268.
    const int osoby = (opcje & 2) != 0 ? 1 : 0;
    const auto kontr = [&](const QString& pole, bool platnik, int znaczenie) {
        return PodajSQLDanychKontrahenta(pole, dlaSklepow, platnik, znaczenie, osoby);
    };
    const auto zlacz = [](const QStringList& czesci) {
        return QStringLiteral("coalesce(\r\n") + czesci.join(QStringLiteral(",\r\n")) + QStringLiteral(")");
    };
    struct Zapamietane {
        int Kolumna;
        const char* Pole;
        int Kontrahenta;
        int Platnika;
    };
    static const Zapamietane Pola[] = {
        {401, "Nazwa", 88, 157}, {403, "NIP", 93, 162}, {411, "Bank", 147, 167}, {412, "Konto", 148, 168}};
    for (const Zapamietane& z : Pola) {
        const QString pole = QString::fromLatin1(z.Pole);
        if (kolumna == z.Kolumna || kolumna == z.Kolumna + 50) {
            QStringList czesci;
            if (kolumna > 450)
                czesci << kontr(pole, true, z.Platnika) << kontr(pole, true, -1);
            czesci << kontr(pole, false, z.Kontrahenta) << kontr(pole, false, -1);
            operand = zlacz(czesci);
            koniec.clear();
            return true;
        }
    }
    switch (kolumna) {
    case 10:
        if (dlaSklepow)
            glowa =
                QStringLiteral("exists (select SU.SklepUzId from SklepUzytkownik SU\r\n"
                               " where SU.SklepId = SD.SklepId and SU.SklepUzId = SD.SklepUzId\r\n and   ");
        else
            glowa = QStringLiteral("exists (select UzId from Uzytkownik where UzId = D.UzId\r\n and   ");
        operand = dlaSklepow ? QStringLiteral("SU.Identyfikator") : QStringLiteral("Identyfikator");
        return true;
    case 20: {
        QString kasjer;
        if (!FFiltryStale.PodajPodzapytanieKasjera(kasjer, dlaSklepow, true))
            return false;
        operand = dlaSklepow ? QStringLiteral("KSU.Nazwisko") : QStringLiteral("KU.Nazwisko");
        glowa = QStringLiteral("exists ") + kasjer.left(kasjer.size() - operand.size());
        return true;
    }
    case 61:
    case 62:
        glowa = tekst(kolumna == 61 ? 22 : 23);
        operand = WyrazenieSQLPolaTekstu(true, QStringLiteral("T.Tekst"));
        return true;
    case 342:
        glowa = dlaSklepow
                    ? QStringLiteral("exists (select Nazwa from SklepMagazyn\r\n"
                                     " where SklepId = SD.SklepId and SklepMagId = SD.SklepMagId and ")
                    : QStringLiteral("exists (select Nazwa from Magazyn\r\n where MagId = D.MagId and ");
        operand = QStringLiteral("Nazwa");
        return true;
    case 346: {
        // The other document of the transfer pair: the following type 12 of a type-11 list, else the
        // preceding type 11.
        const bool nastepny = (opcje & 1) != 0;
        if (dlaSklepow)
            glowa = QStringLiteral(
                        "exists (select SM.Nazwa from SklepZaleznosc SZ, SklepDok SD2, SklepMagazyn SM\r\n") +
                    (nastepny ? QStringLiteral(" where SD.SklepId = SZ.PoprzedniSklepId and SD.SklepDokId = "
                                               "SZ.PoprzedniSklepDokId\r\n and SZ.SklepId = SD2.SklepId and "
                                               "SZ.SklepDokId = SD2.SklepDokId\r\n")
                              : QStringLiteral(
                                    " where SD.SklepId = SZ.SklepId and SD.SklepDokId = SZ.SklepDokId\r\n"
                                    " and SZ.PoprzedniSklepId = SD2.SklepId and SZ.PoprzedniSklepDokId = "
                                    "SD2.SklepDokId\r\n")) +
                    QStringLiteral(" and SD2.SklepId = SM.SklepId and SD2.SklepMagId = SM.SklepMagId\r\n and "
                                   "SD2.TypDok = ") +
                    QString::number(nastepny ? 12 : 11) + QStringLiteral(" and ");
        else
            glowa =
                QStringLiteral("exists (select M.Nazwa from Zaleznosc Z, Dok D2, Magazyn M\r\n") +
                (nastepny
                     ? QStringLiteral(" where D.DokId = Z.PoprzedniDokId\r\n and Z.DokId = D2.DokId\r\n")
                     : QStringLiteral(" where D.DokId = Z.DokId\r\n and Z.PoprzedniDokId = D2.DokId\r\n")) +
                QStringLiteral(" and D2.MagId = M.MagId\r\n and D2.TypDok = ") +
                QString::number(nastepny ? 12 : 11) + QStringLiteral(" and ");
        operand = dlaSklepow ? QStringLiteral("SM.Nazwa") : QStringLiteral("M.Nazwa");
        return true;
    }
    case 351:
        if (dlaSklepow)
            glowa = QStringLiteral(
                "exists (select SKH.SklepKasaId from SklepKasa SKH\r\n"
                " where SKH.SklepId = SD.SklepId and SKH.SklepKasaId = SD.SklepKasaId\r\n and   ");
        else
            glowa = QStringLiteral("exists (select KH.Nazwa from Kasa KH, DokKasa DKH\r\n"
                                   " where KH.KasaId = DKH.KasaId and DKH.DokId = D.DokId\r\n and   ");
        operand = dlaSklepow ? QStringLiteral("SKH.Nazwa") : QStringLiteral("KH.Nazwa");
        return true;
    case 402:
        operand = kontr(QStringLiteral("Skrot"), false, -1);
        koniec.clear();
        return true;
    case 452:
        operand =
            zlacz({kontr(QStringLiteral("Skrot"), true, -1), kontr(QStringLiteral("Skrot"), false, -1)});
        koniec.clear();
        return true;
    default:
        break;
    }
    if (kolumna >= 51 && kolumna <= 55) {
        const TQORWykLadWTle_KolDokPow* k = FFiltryStale.PodajKolumneDokPow(kolumna - 51);
        if (!k || k->IdKolumny != kolumna)
            return false;
        QString poczatek;
        k->PodajWarunekDokPow(dlaSklepow, poczatek, koniec);
        operand = dlaSklepow ? QStringLiteral("SRD.NrDok") : QStringLiteral("RD.NrDok");
        glowa = poczatek.left(poczatek.size() - operand.size());
        return true;
    }
    koniec.clear();
    return false;
}

void TQORWykLadWTle_Dokumenty::PodajWarunkiWyszukiwania(QString& przed, QString& po, int kolumna,
                                                        bool dlaSklepow, int opcje)
{
    QString glowa, operand, koniec;
    bool zKoncem = true;
    if (!PodajCzesciWyszukiwania(kolumna, dlaSklepow, opcje, glowa, operand, koniec, zKoncem))
        return;
    przed = glowa + operand;
    if (zKoncem)
        po = koniec;
}

void TQORWykLadWTle_Dokumenty::PodajWarunkiPolaFiltra(QString& przed, QString& po, const QString& pole,
                                                      bool dlaSklepow, int opcje)
{
    przed.clear();
    po.clear();
    const TQORWykLadWTle_Kolumna* k = PodajUstawienia().ZnajdzKolumne(pole);
    QString glowa, operand, koniec;
    bool zKoncem = true;
    if (!k || !PodajCzesciWyszukiwania(k->Id, dlaSklepow, opcje, glowa, operand, koniec, zKoncem))
        return;
    // The context filter compares the column under its own name with the typed text it quotes itself; a
    // one-row select names the searched expression so.
    przed = glowa + QStringLiteral("exists (select * from (select ") + operand + QStringLiteral(" as ") +
            pole + QStringLiteral(") KW where ");
    po = QStringLiteral(")") + koniec;
}

void TQORWykLadWTle_Dokumenty::PodajSQLIndeksu(TQORWykLadWTle_Ustawienia& u,
                                               TQORWykLadWTle_IdentyfikatoryDoWyszukania* doWyszukania,
                                               QString& sql)
{
    const TQORWykLadWTle_DokFiltryStale& s = FFiltryStale;
    const TQORWykLadWTle_ListaFiltrow& filtry = u.PodajFiltry();
    const int kolumna = u.PodajKolumneSortowania();
    const QString kierunek = u.CzyRosnaco() ? QString() : QStringLiteral(" desc");
    int typKopii = -1;
    const bool korekty = PodajTypDokumentuPierwotnego(s, &typKopii);
    const QString platnosc = QString::number(s.IdDokRozliczajacego);
    int liczbaSortowan = 0;
    // The searches' flags: a transfer list of type 11, and a user who may see contractors that are persons.
    const int opcjeWyszukiwania =
        (s.PodajTypDok() == 11 ? 1 : 0) |
        (PodajBazeDanych() && PodajBazeDanych()->GetUprawnienia().Contains(
                                  TQORWykLadWTle_WspolneSzczegoly_Kontrahenci::UprawnienieOsobFizycznych)
             ? 2
             : 0);
    const auto czesc = [&](bool dlaSklepow) {
        const QString p = dlaSklepow ? QStringLiteral("SD.") : QStringLiteral("D.");
        int n = 0;
        QString sortowanie = PodajSortowanie(n, kolumna, dlaSklepow);
        liczbaSortowan = n;
        QString t = dlaSklepow ? QStringLiteral("select SD.SklepId as Idx_SklepId, SD.SklepDokId as Idx_Id")
                               : QStringLiteral("select null as Idx_SklepId, D.DokId as Idx_Id");
        t += sortowanie + QStringLiteral("\r\n");
        if (dlaSklepow) {
            t += QStringLiteral("from SklepDok SD\r\n");
            if (korekty)
                t += QStringLiteral(
                         " left outer join SklepZaleznosc SZFO on (SD.SklepId = SZFO.PoprzedniSklepId and "
                         "SD.SklepDokId = SZFO.PoprzedniSklepDokId)\r\n"
                         " left outer join SklepDok SFO on (SZFO.SklepId = SFO.SklepId and SZFO.SklepDokId = "
                         "SFO.SklepDokId and SFO.TypDok = ") +
                     QString::number(typKopii) + QStringLiteral(")\r\n");
            if (s.IdDokRozliczajacego >= 0)
                t += QStringLiteral(
                         " left outer join Dok DPR on (DPR.DokId = SD.DokId)\r\n"
                         " left outer join Rozlicza PR on (PR.RozliczanyDokId = DPR.DokId and PR.DokId = ") +
                     platnosc + QStringLiteral(")\r\n");
        } else {
            t += QStringLiteral("from Dok D\r\n");
            if (korekty)
                t += QStringLiteral(" left outer join Zaleznosc ZFO on (D.DokId = ZFO.PoprzedniDokId)\r\n"
                                    " left outer join Dok FO on (ZFO.DokId = FO.DokId and FO.TypDok = ") +
                     QString::number(typKopii) + QStringLiteral(")\r\n");
            if (s.IdDokRozliczajacego >= 0)
                t += QStringLiteral(
                         " left outer join Rozlicza PR on (PR.RozliczanyDokId = D.DokId and PR.DokId = ") +
                     platnosc + QStringLiteral(")\r\n");
        }
        t += QStringLiteral("where 1 = 1\r\n");
        if (TylkoAktywne)
            t += QStringLiteral("and   ") + p + QStringLiteral("Aktywny <> 0\r\n");
        PodajWarunekTypowDok(filtry, t, dlaSklepow, s);
        for (int rodzaj = 0; rodzaj < 3; ++rodzaj)
            PodajWarunekDatDok(filtry, t, dlaSklepow, rodzaj, *PodajBazeDanych());
        if (dlaSklepow)
            PodajWarunekSklepowDok(filtry, t, IdSklepu);
        PodajWarunekTowaruDok(filtry, t, dlaSklepow);
        PodajWarunekKontrahentaDok(filtry, t, dlaSklepow, s, IdKontrahenta);
        if (!dlaSklepow)
            PodajWarunekKasyDok(filtry, t, IdKasy);
        PodajWarunekKontBankowychDok(filtry, t, dlaSklepow);
        for (int opcja = 1; opcja <= 8; ++opcja)
            PodajWarunekOpcjiDok(filtry, t, dlaSklepow, opcja);
        PodajWarunekFormPlatDFDok(filtry, t, dlaSklepow);
        PodajWarunekFormPlatnosciDok(filtry, t, dlaSklepow);
        const TQORWykLadWTle_WarunekPola pole = [this](QString& przed, QString& po, const QString& nazwa,
                                                       bool sklepy, int o) {
            PodajWarunkiPolaFiltra(przed, po, nazwa, sklepy, o);
        };
        DodajWarunkiFiltrowKontekstowych(filtry, t, dlaSklepow, pole, opcjeWyszukiwania);
        DodajWarunkiFiltrowZakresu(filtry, t, dlaSklepow, pole, opcjeWyszukiwania);
        DodajWarunkiWariantu(t, dlaSklepow, kolumna);
        if (!dlaSklepow && DataOd.Value() >= 0.1 && DataDo.Value() >= 0.1)
            t += QStringLiteral("and   D.Data >= ") + TdtTools::ToDBField(DataOd, TdtTools::dtfDBDate) +
                 QStringLiteral("\r\nand   D.Data < ") +
                 TdtTools::ToDBField(DataDo.Date() + 1, TdtTools::dtfDBDate) + QStringLiteral("\r\n");
        // A search for given rows keeps only them (none of this part when it has none).
        if (doWyszukania && doWyszukania->CzyNiepusta()) {
            const QString w =
                dlaSklepow ? (doWyszukania->CzySaZeSklepem()
                                  ? doWyszukania->PodajWarunekZeSklepem(QStringLiteral("SD.SklepId"),
                                                                        QStringLiteral("SD.SklepDokId"))
                                  : QStringLiteral("1 = 0"))
                           : (doWyszukania->CzySaBezSklepu()
                                  ? doWyszukania->PodajWarunekBezSklepu(QStringLiteral("D.DokId"))
                                  : QStringLiteral("1 = 0"));
            t += QStringLiteral("and   ") + w + QStringLiteral("\r\n");
        }
        return t;
    };
    sql = QStringLiteral("/* NOWA LISTA DOKUMENTOW - INDEKS */\r\n");
    if (s.ZrodloDokumentow == 1 || s.ZrodloDokumentow == 2)
        sql += czesc(true);
    if (s.ZrodloDokumentow == 2)
        sql += QStringLiteral("union all\r\n");
    if (s.ZrodloDokumentow != 1)
        sql += czesc(false);
    sql += QStringLiteral("order by ");
    for (int i = 0; i < liczbaSortowan; ++i)
        sql += QStringLiteral("KolSort") + QString::number(i) + kierunek + QStringLiteral(", ");
    sql += QStringLiteral("Idx_SklepId") + kierunek + QStringLiteral(", Idx_Id") + kierunek +
           QStringLiteral("\r\n");
}

void TQORWykLadWTle_Dokumenty::WczytajSzczegoly(TKMQuery& zapytanie, TQORWykLadWTle_StronaIndeksu& strona,
                                                unsigned char* znalezione,
                                                TQORWykLadWTle_Ustawienia& ustawienia)
{
    TMacSetOfIntegers kolumny;
    ustawienia.SpiszKolumny(kolumny, false);
    CzesciSzczegolow czesci;
    TMacSetOfIntegers znaczenia;
    UstalCzesciSzczegolow(czesci, znaczenia, kolumny, FFiltryStale);
    const int zlecenie = strona.PodajNumerZlecenia();
    for (bool dlaSklepow : {false, true}) {
        if (dlaSklepow ? !strona.CzySaZeSklepem() : !strona.CzySaBezSklepu())
            continue;
        const QString p = dlaSklepow ? QStringLiteral("SD.") : QStringLiteral("D.");
        QString sql =
            dlaSklepow
                ? QStringLiteral("/* NOWA LISTA DOKUMENTOW - SZCZEGOLY REPLIK DOKUMENTOW SKLEPOWYCH */\r\n"
                                 "select SD.SklepId, SD.SklepDokId, SD.DokId")
                : QStringLiteral("/* NOWA LISTA DOKUMENTOW - SZCZEGOLY DOKUMENTOW WLASNYCH */\r\n"
                                 "select null as SklepId, D.DokId as SklepDokId, D.DokId");
        sql += QStringLiteral(", ") + p + QStringLiteral("NrDok, ") + p + QStringLiteral("Data, ") + p +
               QStringLiteral("Zmiana, ") + p + QStringLiteral("Aktywny, ") + p + QStringLiteral("TypDok");
        const auto pole = [&](int czesc, const QString& tekst) {
            if (czesci.Zawiera(czesc))
                sql += QStringLiteral(",\r\n ") + tekst;
        };
        if (!dlaSklepow)
            pole(0, QStringLiteral(
                        "(select top 1 Typ from Zasob where Tabela = 1073 and Id = D.DokId) as BlokadaDok"));
        pole(8, p + QStringLiteral("DataDod"));
        pole(9, p + QStringLiteral("DataPom"));
        pole(10, p + QStringLiteral("FormaPlat"));
        pole(11, p + QStringLiteral("TerminPlat"));
        for (int i = 1; i <= 8; ++i)
            pole(11 + i, p + QStringLiteral("Opcja") + QString::number(i));
        for (int i = 1; i <= 6; ++i)
            pole(19 + i, p + QStringLiteral("Param") + QString::number(i));
        pole(26, p + QStringLiteral("Netto, ") + p + QStringLiteral("Podatek"));
        pole(27, p + QStringLiteral("NettoDet, ") + p + QStringLiteral("PodatekDet"));
        pole(28, p + QStringLiteral("NettoMag, ") + p + QStringLiteral("PodatekMag"));
        pole(29, p + QStringLiteral("Razem"));
        for (int i = 1; i <= 12; ++i)
            pole(29 + i, p + QStringLiteral("Kwota") + QString::number(i));
        pole(44, PodajSQLMinVatMPP(dlaSklepow) + QStringLiteral(" as MinVatMPP"));
        pole(45, PodajSQLKolumnyKwotowej(171, dlaSklepow) + QStringLiteral(" as DoZaplaty"));
        pole(46, PodajSQLKolumnyKwotowej(172, dlaSklepow) + QStringLiteral(" as Zaplacono"));
        pole(47, PodajSQLKolumnyKwotowej(174, dlaSklepow) + QStringLiteral(" as DoZaplatyVat"));
        pole(48, PodajSQLKolumnyKwotowej(175, dlaSklepow) + QStringLiteral(" as ZaplaconoVat"));
        pole(49, p + QStringLiteral("Zaplacono as PoleZaplacono"));
        pole(50, PodajSQLKolumnyKwotowej(182, dlaSklepow) + QStringLiteral(" as SumaRozliczen"));
        if (dlaSklepow) {
            pole(56, QStringLiteral("SD.SklepMagId as MagId"));
            pole(58, PodajSQLDanychKontrahenta(QStringLiteral("KontrId"), true, false, -1, -1) +
                         QStringLiteral(" as KontrId"));
            pole(59, PodajSQLDanychKontrahenta(QStringLiteral("KontrId"), true, true, -1, -1) +
                         QStringLiteral(" as PlatnikId"));
            pole(60, QStringLiteral("SD.SklepKasaId as KasaId"));
        } else {
            pole(56, QStringLiteral("D.MagId"));
            pole(58, PodajSQLDanychKontrahenta(QStringLiteral("KontrId"), false, false, -1, -1) +
                         QStringLiteral(" as KontrId"));
            pole(59, PodajSQLDanychKontrahenta(QStringLiteral("KontrId"), false, true, -1, -1) +
                         QStringLiteral(" as PlatnikId"));
            pole(60, QStringLiteral("(select top 1 KasaId from DokKasa where DokId = D.DokId) as KasaId"));
        }
        for (int z : znaczenia.Values())
            sql +=
                QStringLiteral(",\r\n ") +
                (dlaSklepow
                     ? QStringLiteral("(select top 1 Tekst from SklepTekstDok where SklepId = SD.SklepId and "
                                      "SklepDokId = SD.SklepDokId and Znaczenie = ")
                     : QStringLiteral(
                           "(select top 1 Tekst from TekstDok where DokId = D.DokId and Znaczenie = ")) +
                QString::number(z) + QStringLiteral(") as Zntx") + QString::number(z);
        sql += dlaSklepow ? QStringLiteral("\r\nfrom SklepDok SD\r\n") : QStringLiteral("\r\nfrom Dok D\r\n");
        if (FFiltryStale.IdDokRozliczajacego >= 0) {
            const QString platnosc = QString::number(FFiltryStale.IdDokRozliczajacego);
            sql +=
                dlaSklepow
                    ? QStringLiteral(
                          " left outer join Dok DPR on (DPR.DokId = SD.DokId)\r\n"
                          " left outer join Rozlicza PR on (PR.RozliczanyDokId = DPR.DokId and PR.DokId = ") +
                          platnosc + QStringLiteral(")\r\n")
                    : QStringLiteral(
                          " left outer join Rozlicza PR on (PR.RozliczanyDokId = D.DokId and PR.DokId = ") +
                          platnosc + QStringLiteral(")\r\n");
        }
        sql += QStringLiteral("where ") + (dlaSklepow
                                               ? strona.PodajWarunekZeSklepem(QStringLiteral("SD.SklepId"),
                                                                              QStringLiteral("SD.SklepDokId"))
                                               : strona.PodajWarunekBezSklepu(QStringLiteral("D.DokId")));
        zapytanie.Close();
        zapytanie.SetSQL(sql);
        zapytanie.Open();
        const TMField* fBlokada = zapytanie.FindField(QStringLiteral("BlokadaDok"));
        for (; !zapytanie.GetEof(); zapytanie.Next()) {
            const TMField& fSklep = zapytanie.FieldByName(QStringLiteral("SklepId"));
            const int klucz = fSklep.GetIsNull() ? -1 : fSklep.GetAsInteger();
            const int id = zapytanie.FieldByName(QStringLiteral("SklepDokId")).GetAsInteger();
            const int poz = strona.Znajdz(klucz, id);
            if (poz < 0)
                continue;
            auto& d = *static_cast<TQORWykLadWTle_DaneDokumentu*>(strona.PodajDaneWiersza(poz));
            d.DokId = zapytanie.FieldByName(QStringLiteral("DokId")).GetAsId();
            d.NrDok = zapytanie.FieldByName(QStringLiteral("NrDok")).GetAsString().trimmed();
            d.Data = zapytanie.FieldByName(QStringLiteral("Data")).GetAsDateTime();
            d.Zmiana = zapytanie.FieldByName(QStringLiteral("Zmiana")).GetAsDateTime();
            d.Aktywny = zapytanie.FieldByName(QStringLiteral("Aktywny")).GetAsInteger() != 0;
            d.TypDok = zapytanie.FieldByName(QStringLiteral("TypDok")).GetAsInteger();
            d.BlokadaWczytana = fBlokada != nullptr;
            if (fBlokada) {
                bool liczba = false;
                const int b = fBlokada->GetAsString().toInt(&liczba);
                d.Blokada = fBlokada->GetIsNull() ? 0 : liczba && b != -1 ? 1 : 2;
            }
            const auto liczbaPola = [&](const QString& nazwa, int domyslna) {
                return PodajLiczbePola(zapytanie.FindField(nazwa), domyslna);
            };
            d.DataDod = zapytanie.FindField(QStringLiteral("DataDod"))
                            ? zapytanie.FieldByName(QStringLiteral("DataDod")).GetAsDateTime()
                            : TDateTime();
            d.DataPom = zapytanie.FindField(QStringLiteral("DataPom"))
                            ? zapytanie.FieldByName(QStringLiteral("DataPom")).GetAsDateTime()
                            : TDateTime();
            d.FormaPlat = liczbaPola(QStringLiteral("FormaPlat"), -1);
            d.TerminPlat = liczbaPola(QStringLiteral("TerminPlat"), -1);
            for (int i = 0; i < 8; ++i)
                d.Opcje[size_t(i)] = liczbaPola(QStringLiteral("Opcja") + QString::number(i + 1), 0);
            for (int i = 0; i < 6; ++i)
                d.Parametry[size_t(i)] = liczbaPola(QStringLiteral("Param") + QString::number(i + 1), 0);
            d.Netto = KwotaMinusKopia(zapytanie, QStringLiteral("Netto"));
            d.Podatek = KwotaMinusKopia(zapytanie, QStringLiteral("Podatek"));
            d.NettoDet = KwotaMinusKopia(zapytanie, QStringLiteral("NettoDet"));
            d.PodatekDet = KwotaMinusKopia(zapytanie, QStringLiteral("PodatekDet"));
            d.NettoMag = KwotaMinusKopia(zapytanie, QStringLiteral("NettoMag"));
            d.PodatekMag = KwotaMinusKopia(zapytanie, QStringLiteral("PodatekMag"));
            d.Razem = KwotaMinusKopia(zapytanie, QStringLiteral("Razem"));
            for (int i = 0; i < 12; ++i)
                d.Kwoty[size_t(i)] =
                    Kwota(zapytanie.FindField(QStringLiteral("Kwota") + QString::number(i + 1)));
            d.MinVatMPP = Kwota(zapytanie.FindField(QStringLiteral("MinVatMPP")));
            d.DoZaplaty = Kwota(zapytanie.FindField(QStringLiteral("DoZaplaty")));
            d.Zaplacono = Kwota(zapytanie.FindField(QStringLiteral("Zaplacono")));
            d.DoZaplatyVat = Kwota(zapytanie.FindField(QStringLiteral("DoZaplatyVat")));
            d.ZaplaconoVat = Kwota(zapytanie.FindField(QStringLiteral("ZaplaconoVat")));
            d.PoleZaplacono = Kwota(zapytanie.FindField(QStringLiteral("PoleZaplacono")));
            d.SumaRozliczen = Kwota(zapytanie.FindField(QStringLiteral("SumaRozliczen")));
            d.MagId = liczbaPola(QStringLiteral("MagId"), -1);
            d.KontrId = liczbaPola(QStringLiteral("KontrId"), -1);
            d.PlatnikId = liczbaPola(QStringLiteral("PlatnikId"), -1);
            d.KasaId = liczbaPola(QStringLiteral("KasaId"), -1);
            d.PrzygotujTeksty(znaczenia);
            for (int z : znaczenia.Values()) {
                const TMField& t = zapytanie.FieldByName(QStringLiteral("Zntx") + QString::number(z));
                d.UstawTekst(z, t.GetAsString(), t.GetIsNull());
            }
            if (czesci.Zawiera(61))
                FMagazyny->Zglos(klucz, d.MagId, zlecenie);
            if (czesci.Zawiera(62))
                FMagazyny->Zglos(klucz, d.MagId2, zlecenie);
            if (czesci.Zawiera(63))
                FKontrahenci->Zglos(-1, d.KontrId, zlecenie);
            if (czesci.Zawiera(64))
                FKontrahenci->Zglos(-1, d.PlatnikId, zlecenie);
            if (czesci.Zawiera(65))
                FKasy->Zglos(klucz, d.KasaId, zlecenie);
            if (czesci.Zawiera(66) && klucz >= 0)
                FSklepy->Zglos(-1, klucz, zlecenie);
            znalezione[poz] = 1;
        }
        zapytanie.Close();
    }
    if (czesci.Zawiera(61) || czesci.Zawiera(62))
        FMagazyny->WczytajBrakujace(zapytanie);
    if (czesci.Zawiera(63) || czesci.Zawiera(64))
        FKontrahenci->WczytajBrakujace(zapytanie);
    if (czesci.Zawiera(65))
        FKasy->WczytajBrakujace(zapytanie);
    if (czesci.Zawiera(66))
        FSklepy->WczytajBrakujace(zapytanie);
}

void TQORWykLadWTle_Dokumenty::WczytajPodsumowania(TKMQuery& zapytanie,
                                                   TQORWykLadWTle_Podsumowania_Abstrakcyjne& p,
                                                   TQORWykLadWTle_Ustawienia& /*ustawienia*/)
{
    auto& pd = static_cast<TQORWykLadWTle_Podsumowania_Dokumenty&>(p);
    const CzesciSzczegolow& czesci = pd.PodajCzesci();
    for (bool dlaSklepow : {false, true}) {
        if (dlaSklepow ? !pd.CzySaZeSklepem() : !pd.CzySaBezSklepu())
            continue;
        const QString pr = dlaSklepow ? QStringLiteral("SD.") : QStringLiteral("D.");
        QStringList sumy;
        const auto suma = [&](int czesc, int numer, const QString& wyrazenie) {
            if (czesci.Zawiera(czesc))
                sumy << QStringLiteral("sum(") + wyrazenie + QStringLiteral(") as ") +
                            TQORWykLadWTle_Podsumowania_Dokumenty::NazwaSumy(numer);
        };
        suma(26, 1, PodajSQLKolumnyKwotowej(101, dlaSklepow));
        suma(26, 2, PodajSQLKolumnyKwotowej(103, dlaSklepow));
        suma(27, 3, PodajSQLKolumnyKwotowej(111, dlaSklepow));
        suma(27, 4, PodajSQLKolumnyKwotowej(113, dlaSklepow));
        suma(28, 5, PodajSQLKolumnyKwotowej(121, dlaSklepow));
        suma(28, 6, PodajSQLKolumnyKwotowej(123, dlaSklepow));
        suma(29, 7, PodajSQLKolumnyKwotowej(291, dlaSklepow));
        for (int i = 1; i <= 12; ++i)
            suma(29 + i, 7 + i, pr + QStringLiteral("Kwota") + QString::number(i));
        suma(42, 20, PodajSQLKolumnyKwotowej(234, dlaSklepow));
        suma(45, 21, PodajSQLKolumnyKwotowej(171, dlaSklepow));
        suma(46, 22, PodajSQLKolumnyKwotowej(172, dlaSklepow));
        suma(47, 23, PodajSQLKolumnyKwotowej(174, dlaSklepow));
        suma(48, 24, PodajSQLKolumnyKwotowej(175, dlaSklepow));
        suma(49, 25, pr + QStringLiteral("Zaplacono"));
        suma(50, 26, PodajSQLKolumnyKwotowej(182, dlaSklepow));
        if (sumy.isEmpty())
            return;
        QString sql = QStringLiteral("select ") + sumy.join(QStringLiteral(",\r\n ")) +
                      (dlaSklepow ? QStringLiteral("\r\nfrom SklepDok SD\r\nwhere ") +
                                        pd.PodajWarunekZeSklepem(QStringLiteral("SD.SklepId"),
                                                                 QStringLiteral("SD.SklepDokId"))
                                  : QStringLiteral("\r\nfrom Dok D\r\nwhere ") +
                                        pd.PodajWarunekBezSklepu(QStringLiteral("D.DokId")));
        zapytanie.Close();
        zapytanie.SetSQL(sql);
        zapytanie.Open();
        pd.PowiazPola(zapytanie);
        for (; !zapytanie.GetEof(); zapytanie.Next())
            pd.DodajWiersz();
        zapytanie.Close();
    }
}
