#pragma once

#include "documents/DmQORListaDokumentowBase.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "tests/documents/DokumentTest.h"

#include <QMap>
#include <QVariantMap>
#include <set>

// A document list answering captions, types and columns as a concrete list would, set from the test.
class TListaTestowa : public TDmQORListaDokumentowBase
{
public:
    using TDmQORListaDokumentowBase::TDmQORListaDokumentowBase;

    bool Sklepowe = false;
    bool WszystkieTypy = false;
    TQORTypyDokumentow Typy;
    int Wariant = 0;
    // Captions by field name ("DoZaplaty", "Netto", "Opcja3", "Tekst7", "MarzaKwot", ...).
    QMap<QString, QString> Naglowki;
    bool OdliczNastepny = false;
    bool Roznicowe = false;
    bool RowniezNastepne = false;
    bool PrzezNastepne = false;
    bool WgPlatnika = false;
    bool Kasy = false;
    bool FormyPlatnosci = false;
    bool KontaBankowe = false;
    int OpcjaA = -1;
    int OpcjaB = -1;
    bool BWielokrotny = false;
    QList<int> TypyPowiazane;
    bool NrFaktury = false;
    bool KolumnyPlatnika = false;

    bool CzySklepowe() override { return Sklepowe; }
    bool CzyWszystkieTypy() override { return WszystkieTypy; }
    void PodajTypyDokumentow(TQORTypyDokumentow& typy) override { typy = Typy; }
    int PodajWariantTypow() override { return Wariant; }
    bool RozliczeniaKolumny(QString& doZaplaty, QString& zaplacono) override
    {
        doZaplaty = Naglowki.value(QStringLiteral("DoZaplaty"));
        zaplacono = Naglowki.value(QStringLiteral("Zaplacono"));
        return false;
    }
    void WidoczneKolumnyKwot(bool, QString& przych, QString& rozch, QString& netto, QString& brutto,
                             QString& nettoDet, QString& bruttoDet, QString& vat, bool& odlicz) override
    {
        przych = Naglowki.value(QStringLiteral("PrzychBrutto"));
        rozch = Naglowki.value(QStringLiteral("RozchBrutto"));
        netto = Naglowki.value(QStringLiteral("Netto"));
        brutto = Naglowki.value(QStringLiteral("Brutto"));
        nettoDet = Naglowki.value(QStringLiteral("NettoDet"));
        bruttoDet = Naglowki.value(QStringLiteral("BruttoDet"));
        vat = Naglowki.value(QStringLiteral("Vat"));
        odlicz = OdliczNastepny;
    }
    void WidoczneKolumnyMarzy(bool, QString& proc, QString& kwot) override
    {
        proc = Naglowki.value(QStringLiteral("MarzaProc"));
        kwot = Naglowki.value(QStringLiteral("MarzaKwot"));
    }
    QString NazwaOpcji(int opcja, bool& widoczna) override
    {
        // Reported hidden: a caption still makes the column sortable.
        widoczna = false;
        return Naglowki.value(QStringLiteral("Opcja") + QString::number(opcja));
    }
    QString NazwaTekstu(int znaczenie, bool& widoczny) override
    {
        widoczny = false;
        return Naglowki.value(QStringLiteral("Tekst") + QString::number(znaczenie));
    }
    bool CzyKwotyRoznicowe() override { return Roznicowe; }
    bool CzyFiltrTowaruRowniezNastepne() override { return RowniezNastepne; }
    bool CzyFiltrTowaruPrzezNastepne() override { return PrzezNastepne; }
    bool CzyFiltrKontrahentaWgPlatnika() override { return WgPlatnika; }
    bool CzyKasyDokumentow(int& rodzaj) override
    {
        rodzaj = 1;
        return Kasy;
    }
    bool CzyFiltrFormyPlatnosci() override { return FormyPlatnosci; }
    bool CzyKontaBankowe() override { return KontaBankowe; }
    bool GetFiltrA(QString& naglowek, QStringList* wartosci, int& opcja) override
    {
        TDmQORListaDokumentowBase::GetFiltrA(naglowek, wartosci, opcja);
        opcja = OpcjaA;
        return OpcjaA > 0;
    }
    bool GetFiltrB(QString& naglowek, QStringList* wartosci, int& opcja) override
    {
        TDmQORListaDokumentowBase::GetFiltrB(naglowek, wartosci, opcja);
        opcja = OpcjaB;
        return OpcjaB > 0;
    }
    bool CzyFiltrBWielokrotny() override { return BWielokrotny; }
    bool PodajTypyPowiazane(TMacSetOfIntegers* typy) override
    {
        if (typy != nullptr)
            for (int t : TypyPowiazane)
                typy->Add(t);
        return !TypyPowiazane.isEmpty();
    }
    bool CzyNrFaktury() override { return NrFaktury; }
    bool CzyKolumnyPlatnika(bool) override { return KolumnyPlatnika; }
};

// Own documents and shop replicas with their links, settlements, lines, texts, locks, tills, bank accounts
// and the users' warehouses, on both engines.
class ListaDokumentowBazaTest : public DokumentBazaTest
{
protected:
    TDmQORWDBase::TModul<TListaTestowa> Lista(TDmQORWDWykazy* wykazy = nullptr)
    {
        return TDmQORWDBase::Utworz<TListaTestowa>(nullptr, wykazy ? wykazy : Wykazy());
    }
    void Wstaw(const QString& tabela, const QVariantMap& wartosci)
    {
        QStringList nazwy;
        QStringList znaczniki;
        for (auto it = wartosci.cbegin(); it != wartosci.cend(); ++it) {
            nazwy << it.key();
            znaczniki << QLatin1Char(':') + it.key();
        }
        Baza().ExecSQL(
            QStringLiteral("insert into %1 (%2) values (%3)")
                .arg(tabela, nazwy.join(QStringLiteral(", ")), znaczniki.join(QStringLiteral(", "))),
            wartosci);
    }
    // The ids of the rows the list loads: own documents by DokId, copies as shop * 1000 + SklepDokId.
    std::set<int> Wiersze(TListaTestowa& lista)
    {
        lista.Wczytaj();
        std::set<int> idy;
        for (int i = 0; i < lista.PodajIlosc(); ++i) {
            lista.UstawPozycje(i);
            idy.insert(lista.Sklepowe ? lista.PodajSklepId() * 1000 + lista.PodajId() : lista.PodajId());
        }
        return idy;
    }
};
