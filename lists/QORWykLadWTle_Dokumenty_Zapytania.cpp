#include "lists/QORWykLadWTle_Dokumenty.h"
#include "lists/RegulyKolumnDokumentow.h"

#include "framework/Liczby.h"
#include "lists/QORWykLadWTle_DaneDokumentu.h"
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

void TQORWykLadWTle_Dokumenty::PodajWarunkiWyszukiwania(QString& przed, QString& po, int kolumna,
                                                        bool dlaSklepow, int /*opcje*/)
{
    const QString p = dlaSklepow ? QStringLiteral("SD.") : QStringLiteral("D.");
    QString w = PodajWyrazenieKolumny(kolumna, dlaSklepow);
    if (w.isEmpty() && kolumna == 11)
        w = p + QStringLiteral("NrDok");
    przed = w.isEmpty() ? QString() : w + QLatin1Char(' ');
    po.clear();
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
        pole(44, PodajWyrazenieMinVatMPP(dlaSklepow) + QStringLiteral(" as MinVatMPP"));
        pole(45, PodajWyrazenieKolumny(171, dlaSklepow) + QStringLiteral(" as DoZaplaty"));
        pole(46, PodajWyrazenieKolumny(172, dlaSklepow) + QStringLiteral(" as Zaplacono"));
        pole(47, PodajWyrazenieKolumny(174, dlaSklepow) + QStringLiteral(" as DoZaplatyVat"));
        pole(48, PodajWyrazenieKolumny(175, dlaSklepow) + QStringLiteral(" as ZaplaconoVat"));
        pole(49, p + QStringLiteral("Zaplacono as PoleZaplacono"));
        pole(50, PodajWyrazenieKolumny(182, dlaSklepow) + QStringLiteral(" as SumaRozliczen"));
        if (dlaSklepow) {
            pole(56, QStringLiteral("SD.SklepMagId as MagId"));
            pole(58, PodajPodzapytanieKontrahenta(QStringLiteral("KontrId"), true, false, -1, -1) +
                         QStringLiteral(" as KontrId"));
            pole(59, PodajPodzapytanieKontrahenta(QStringLiteral("KontrId"), true, true, -1, -1) +
                         QStringLiteral(" as PlatnikId"));
            pole(60, QStringLiteral("SD.SklepKasaId as KasaId"));
        } else {
            pole(56, QStringLiteral("D.MagId"));
            pole(58, PodajPodzapytanieKontrahenta(QStringLiteral("KontrId"), false, false, -1, -1) +
                         QStringLiteral(" as KontrId"));
            pole(59, PodajPodzapytanieKontrahenta(QStringLiteral("KontrId"), false, true, -1, -1) +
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
        suma(26, 1, PodajWyrazenieKolumny(101, dlaSklepow));
        suma(26, 2, PodajWyrazenieKolumny(103, dlaSklepow));
        suma(27, 3, PodajWyrazenieKolumny(111, dlaSklepow));
        suma(27, 4, PodajWyrazenieKolumny(113, dlaSklepow));
        suma(28, 5, PodajWyrazenieKolumny(121, dlaSklepow));
        suma(28, 6, PodajWyrazenieKolumny(123, dlaSklepow));
        suma(29, 7, PodajWyrazenieKolumny(291, dlaSklepow));
        for (int i = 1; i <= 12; ++i)
            suma(29 + i, 7 + i, pr + QStringLiteral("Kwota") + QString::number(i));
        suma(42, 20, PodajWyrazenieKolumny(234, dlaSklepow));
        suma(45, 21, PodajWyrazenieKolumny(171, dlaSklepow));
        suma(46, 22, PodajWyrazenieKolumny(172, dlaSklepow));
        suma(47, 23, PodajWyrazenieKolumny(174, dlaSklepow));
        suma(48, 24, PodajWyrazenieKolumny(175, dlaSklepow));
        suma(49, 25, pr + QStringLiteral("Zaplacono"));
        suma(50, 26, PodajWyrazenieKolumny(182, dlaSklepow));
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
