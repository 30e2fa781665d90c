#pragma once

#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MConfig.h"

#include <QString>
#include <vector>

// The main window's options that a run reads, copied into the worker before
// it starts; a batch start and the tests fill it the same way.
struct TOpcjeUruchomienia {
    // Record range of the run, counted from 1; 999999 as the last means up to
    // the end of the input.
    int BiezacyOdLinii = 1;
    int BiezacyDoLinii = 999999;
    // Code page of the input: 0 Windows, 1 Latin II, 2 Mazovia, 3 ASCII, 7 UTF-8.
    int BiezacyPlType = 0;
    // Text qualifier: 0 the double quote, 1 the apostrophe, 2 none.
    int BiezacyKwalifikator = 2;

    // Own-format interpretation flags by field code (1 applied, 0 ignored).
    std::vector<int> PolaPlikuTow = std::vector<int>(79, 1);
    std::vector<int> PolaPlikuKontr = std::vector<int>(115, 1);

    // Values of coded fields in foreign input files.
    QString PoleAktywnyTow = QStringLiteral("1");
    QString PoleUsunietyTow = QStringLiteral("0");
    QString PoleTypTowarZwy = QStringLiteral("0");
    QString PoleTypTowarPra = QStringLiteral("11");
    QString PoleTypTowarPal = QStringLiteral("12");
    QString PoleTypTowarKar = QStringLiteral("13");
    QString PoleTypTowarWin = QStringLiteral("14");
    QString PoleTypTowarZestaw = QStringLiteral("15");
    QString PoleTypTowarReceptura = QStringLiteral("16");
    QString PoleTypOpakowanie = QStringLiteral("1");
    QString PoleTypUsluga = QStringLiteral("2");
    QString PoleTypPrepaid = QStringLiteral("3");
    QString PoleAktywnyKontr = QStringLiteral("1");
    QString PoleUsunietyKontr = QStringLiteral("0");
    QString PoleDostawca = QStringLiteral("1");
    QString PoleOdbiorca = QStringLiteral("1");
    QString PoleProducent = QStringLiteral("1");
    QString PoleSklep = QStringLiteral("1");

    // Which records an export writes; neither flag set means all of them.
    bool RBTowaryAktywneEksp = false;
    bool RBTowaryUsunieteEksp = false;
    bool RBKontrahenciAktywniEksp = false;
    bool RBKontrahenciUsunieciEksp = false;

    // Files of the runs (full paths); the openers store the chosen names here.
    QString NazwaPlikuImportuTow;
    QString NazwaPlikuImportuKontr;
    QString NazwaPlikuEksportuTow;
    QString NazwaPlikuEksportuKontr;
    QString NazwaPlikuImportuAsort;
    QString NazwaPlikuEksportuAsort;
    // Folder of the skipped-records files; empty means the program's folder.
    QString KatalogProgramu;

    // Every option of the main window by its key ("ParNoweAsortymenty",
    // "ParEksportBezCen", ...), as the parameter file keeps them: the run
    // reads its choices here, never from the window's controls.
    TMConfig ZestawOpcji;

    // The program-wide flag that the goods buffer is loaded: it outlives the
    // worker, so the buffer loads once while the program runs. Not owned;
    // null means "not loaded" for every run.
    bool* BuforTowarowZaladowany = nullptr;
    // The online-shop link is configured (the main window's flag).
    bool JestSklepInternetowy = false;

    // An option of the set: "1" is on; a missing key gives the default.
    bool Opcja(const QString& klucz, bool domyslna) const
    {
        const TMCfgParam* p = ZestawOpcji.FindParam(klucz);
        return p ? p->GetValue().trimmed() == QStringLiteral("1") : domyslna;
    }
    int Liczba(const QString& klucz, int domyslna) const
    {
        const TMCfgParam* p = ZestawOpcji.FindParam(klucz);
        bool ok = false;
        const int n = p ? p->GetValue().trimmed().toInt(&ok) : 0;
        return ok ? n : domyslna;
    }
    QString Tekst(const QString& klucz, const QString& domyslny) const
    {
        const TMCfgParam* p = ZestawOpcji.FindParam(klucz);
        return p ? p->GetValue() : domyslny;
    }
    // Sets an option of the set (tests, the batch start).
    void UstawOpcje(const QString& klucz, const QString& wartosc)
    {
        if (TMCfgParam* p = ZestawOpcji.FindParam(klucz))
            p->SetValue(wartosc);
        else
            ZestawOpcji.AddParam(klucz, wartosc);
    }
};
