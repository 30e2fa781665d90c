#pragma once

#include "documents/ui/FmQORWykazDokumentowDowolnegoTypu.h"
#include "documents/ui/RejestracjaOkienDokumentow.h"
#include "tests/documents/ListaDokumentowBaseTest.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QTime>
#include <memory>

// A list whose second option filter offers the given name=value lines, as a check-list of list parts when
// `Wielokrotny`.
class TListaOpcji : public TListaTestowa
{
public:
    using TListaTestowa::TListaTestowa;
    QStringList LinieB;
    bool Wielokrotny = false;
    bool GetFiltrB(QString& naglowek, QStringList* wartosci, int& opcja) override
    {
        naglowek = QStringLiteral("Status:");
        if (wartosci)
            *wartosci = LinieB;
        opcja = 1;
        return !LinieB.isEmpty();
    }
    bool CzyFiltrBWielokrotny() override { return Wielokrotny; }
};

// The any-type window counting its reloads.
class TOknoLiczace : public TFmQORWykazDokumentowDowolnegoTypu
{
public:
    using TFmQORWykazDokumentowDowolnegoTypu::StatBar;
    using TFmQORWykazDokumentowDowolnegoTypu::TFmQORWykazDokumentowDowolnegoTypu;
    int Przeladowania = 0;
    void Odswiez(bool flaga) override
    {
        ++Przeladowania;
        TFmQORWykazDokumentowDowolnegoTypu::Odswiez(flaga);
    }
};

// The document lists over their fixture, opening the windows the program's start-up registers.
class OknaDokumentowTest : public ListaDokumentowBazaTest
{
protected:
    void SetUp() override
    {
        ListaDokumentowBazaTest::SetUp();
        if (!IsSkipped())
            ZarejestrujOknaDokumentow();
    }
};

// An option list over two documents, one of them deleted, in a window that counts its reloads.
class WykazOpcjiTest : public OknaDokumentowTest
{
protected:
    void SetUp() override
    {
        OknaDokumentowTest::SetUp();
        if (IsSkipped())
            return;
        L = TDmQORWDBase::Utworz<TListaOpcji>(nullptr, Wykazy());
        L->WszystkieTypy = true;
        // Every date, so that the fixture's documents are in the list whatever today is.
        L->ZakresData.JakiZakres = 0;
        L->NarzucZakresDat();
        Dok(1, 33, "F1", QDateTime(QDate(2026, 3, 1), QTime(8, 0)), Magazyn());
        Dok(2, 33, "F2", QDateTime(QDate(2026, 3, 2), QTime(8, 0)), Magazyn(), 0);
    }
    void TearDown() override
    {
        Okno.reset();
        L.reset();
        OknaDokumentowTest::TearDown();
    }
    TOknoLiczace& Otworz()
    {
        Okno = std::make_unique<TOknoLiczace>(nullptr, L.get(), 0);
        Okno->Przygotuj(true);
        Okno->Przeladowania = 0;
        return *Okno;
    }

    TDmQORWDBase::TModul<TListaOpcji> L;
    std::unique_ptr<TOknoLiczace> Okno;
};
