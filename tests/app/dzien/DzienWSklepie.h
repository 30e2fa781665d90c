#pragma once

// The day in a shop shared by the files that tell its steps: one fresh database of each engine set up as a
// head office of a chain of two shops working with lots, the helpers that read its rows back, and the steps
// in the order the day runs them.

#include "config/DmQORWDWykazy.h"
#include "documents/DmQORDokument.h"
#include "documents/DmQORPozycjeDok.h"
#include "documents/PowiazaniaPartiiLinii.h"
#include "documents/UslugiPartiiMagazynowych.h"
#include "exchange/SterownikEdiStd.h"
#include "platform/korvel/Currency.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MFields.h"
#include "platform/korvel/Ustawienia.h"
#include "platform/qordb/QORBazaDanych.h"
#include "tests/app/BazaProgramuTest.h"

#include <QDir>
#include <QFile>
#include <QList>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariant>
#include <QVariantMap>
#include <memory>
#include <ostream>

// Texts in failure messages as text.
inline void PrintTo(const QString& tekst, std::ostream* os)
{
    *os << '"' << tekst.toStdString() << '"';
}

namespace dzien
{

using namespace Qt::StringLiterals;

inline const QString Probki = QStringLiteral(TRELVO_ZRODLA "/samples");

inline Currency K(const char* tekst)
{
    return *Currency::FromString(QString::fromLatin1(tekst));
}

class DzienWSklepie : public BazaProgramuTest
{
protected:
    void Przygotuj() override
    {
        ASSERT_TRUE(FKatalog.isValid());
        // The head office of a chain of two shops; its own number is 0.
        {
            auto ustawienia = Ustawienia::Instalacji();
            ustawienia->setValue(u"Instalacja/CentralaSieci"_s, true);
            ustawienia->setValue(u"Instalacja/LiczbaSklepowSieci"_s, 2);
        }
        Baza().ZapiszWartoscKonfiguracji(u"Firma"_s, u"NrSklepu"_s, u"0"_s);
        WczytajDaneDemo(Baza());
        if (HasFatalFailure())
            return;
        FMagazyn = Liczba(u"select min(MagId) from Magazyn"_s);
        Baza().ZapiszWartoscKonfiguracji(u"Wykazy"_s, u"DomyslnyMagazyn"_s, QString::number(FMagazyn));
        // Work with lots, under the default profile whose lots stay open within the period.
        Baza().OznaczUpgrade(117);
        Baza().ZapiszWartoscKonfiguracji(u"ProfilePrtMag"_s, u"A00_Nazwa"_s, u"Domyślny"_s);
        Baza().ZapiszWartoscKonfiguracji(u"ProfilePrtMag"_s, u"A00_PartieWOkresieOtwartym"_s, u"1"_s);
        // With the drivers the program builds in, as its main window creates the module.
        FWykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, PodajWbudowaneSterowniki(), &Baza());
        FWykazy->WczytajWszystkieGrupy();
        // As the main window installs the lot unit after its log-in.
        FUslugiPartii = std::make_unique<TUslugiPartiiMagazynowych>(FWykazy.get());
        UstawUslugiPartii(FUslugiPartii.get());
    }
    void TearDown() override
    {
        UstawUslugiPartii(nullptr);
        FUslugiPartii.reset();
        FWykazy.reset();
        auto ustawienia = Ustawienia::Instalacji();
        for (const QString& klucz : {u"Instalacja/CentralaSieci"_s, u"Instalacja/LiczbaSklepowSieci"_s})
            ustawienia->remove(klucz);
        BazaTest::TearDown();
    }

    // The demo's warehouses and VAT rates: the sample goods bring their stock into warehouses 1 and 2.
    static void WczytajDaneDemo(TQORBazaDanych& baza)
    {
        QFile dane(QStringLiteral(TRELVO_ZRODLA "/db/demo/dane.sql"));
        ASSERT_TRUE(dane.open(QIODevice::ReadOnly));
        const QString bezUwag = QString::fromUtf8(dane.readAll()).remove(QRegularExpression(u"--[^\n]*"_s));
        for (const QString& polecenie : bezUwag.split(u';'))
            if (!polecenie.trimmed().isEmpty())
                baza.ExecSQL(polecenie.trimmed());
    }

    int Liczba(const QString& sql, const QVariantMap& p = {})
    {
        return Otworz(sql, p)->GetFields().GetField(0)->GetAsInteger();
    }
    Currency Kwota(const QString& sql, const QVariantMap& p = {})
    {
        return Otworz(sql, p)->GetFields().GetField(0)->GetAsCurrency();
    }
    int TowarOKodzie(const QString& kod)
    {
        return Liczba(u"select coalesce(max(TowId), 0) from Towar where Kod = :K"_s, {{u"K"_s, kod}});
    }

    // A program run from the day's folder, so its run log and skipped-records files land there; no
    // display, the password from the environment as a scheduler's job gives it; the system's language when
    // one is given (as LC_ALL names it).
    int Uruchom(const QString& program, const QStringList& argumenty, QString& wyjscie,
                const QString& jezykSystemu = {})
    {
        QProcess proces;
        QProcessEnvironment otoczenie = QProcessEnvironment::systemEnvironment();
        for (const QString& zmienna : {u"DISPLAY"_s, u"WAYLAND_DISPLAY"_s, u"QT_QPA_PLATFORM"_s})
            otoczenie.remove(zmienna);
        otoczenie.insert(u"TRELVO_HASLO"_s, TestDatabase::Haslo());
        if (!jezykSystemu.isEmpty())
            otoczenie.insert(u"LC_ALL"_s, jezykSystemu);
        proces.setProcessEnvironment(otoczenie);
        proces.setWorkingDirectory(FKatalog.path());
        proces.setProcessChannelMode(QProcess::MergedChannels);
        proces.start(program, argumenty);
        const bool skonczony = proces.waitForFinished(120000);
        wyjscie = QString::fromUtf8(proces.readAll());
        if (!skonczony) {
            proces.kill();
            proces.waitForFinished();
            return -1;
        }
        return proces.exitStatus() == QProcess::NormalExit ? proces.exitCode() : -1;
    }

    TDmQORWDBase::TModul<TDmQORDokument> Dokument(int typ)
    {
        auto d = TDmQORWDBase::Utworz<TDmQORDokument>(nullptr, FWykazy.get());
        d->UstawTypDok(typ);
        return d;
    }
    static void Linia(TDmQORPozycjeDok& p, int towId, const char* ilosc, const char* cena, int typPoz = 1)
    {
        p.DodajPozycje(towId);
        p.UstawTypPoz(typPoz);
        p.UstawStawke(2300);
        p.UstawIlosciICene(K(cena), K(ilosc), Currency());
    }
    Currency Stan(int towId)
    {
        return Kwota(u"select coalesce(sum(StanMag), 0) from Istw where TowId = :T and MagId = :M"_s,
                     {{u"T"_s, towId}, {u"M"_s, FMagazyn}});
    }

    // The lot links of a document as "line:meaning:quantity", the lots in order of delivery.
    QString Linki(int dokId)
    {
        auto q = Otworz(u"select R.Kolejnosc, R.Znaczenie, R.IloscPrt from RozPrtMag R "
                        "join PrtMag P on P.TowId = R.TowId and P.PMId = R.PMId "
                        "where R.DokId = :D order by R.Kolejnosc, P.Data, P.PMId, R.Znaczenie"_s,
                        {{u"D"_s, dokId}});
        QStringList w;
        for (q->First(); !q->GetEof(); q->Next()) {
            const auto& f = q->GetFields();
            w << u"%1:%2:%3"_s.arg(f.GetField(0)->GetAsInteger())
                     .arg(f.GetField(1)->GetAsInteger())
                     .arg(f.GetField(2)->GetIsNull() ? u"-"_s
                                                     : f.GetField(2)->GetAsCurrency().ToShortString());
        }
        return w.join(u' ');
    }

    static QStringList Wiersze(TQORBazaDanych& baza, const QString& sql)
    {
        TKMQuery q;
        baza.PowiazQuery(q);
        q.SetSQL(sql);
        q.Open();
        QStringList wynik;
        for (q.First(); !q.GetEof(); q.Next()) {
            QStringList pola;
            for (int i = 0; i < q.GetFields().GetCount(); ++i)
                pola << q.GetFields().GetField(i)->GetAsString();
            wynik << pola.join(u'|');
        }
        return wynik;
    }

    // The steps of the day, in the order it runs them; the files of this folder define them.
    void CentralaPrzyjmujeKontrahentowITowary();
    void ZakupPrzyjmujeTowarNaPartie();
    void SprzedazRozliczaPartieFifo();
    void ZwrotIKorektaSprzedazy();
    void SprzedazPrzezEdiNaDrugaBaze();
    void CennikZArkuszaDoHarmonogramu();
    void GrupowaZmianaStawkiVat();
    void GrupowaZmianaStawkiVatZWykazuTowarow();
    void WydrukEtykietNieDocieraDoSerwera();
    void WydrukSprzedazyDoPdf();
    void KontoLojalnoscioweKlientaSprzedazy();
    void RolaBezPrawaDoSprzedazy();
    void EksportyWracajaNaTrzeciaBaze();

    // The goods list opened for a group operation on the configuration given, the goods marked and the
    // group menu's item of the name chosen.
    void PozycjaMenuGrupowego(TDmQORWDWykazy& wykazy, const QList<int>& towary, const QString& pozycja);
    // The text of a PDF file, as pdftotext gives it.
    static QString TekstPdf(const QString& plik);

    static constexpr int RekordKontrahenta = 2;

    QTemporaryDir FKatalog;
    TDmQORWDBase::TModul<TDmQORWDWykazy> FWykazy;
    std::unique_ptr<TUslugiPartiiMagazynowych> FUslugiPartii;
    int FMagazyn = 0;
    int FTowar = 0;
    Currency FStanPrzed;
    QList<int> FZakupy;
    int FSprzedaz = 0;
};

} // namespace dzien
