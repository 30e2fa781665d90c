/*
 * Defines the question about deleted goods and registers it, together with the one about missing
 * goods, as a pair of callbacks for the import.
 */
#include "exchange/ui/FmQORCzyPrzywrocic.h"

#include "exchange/PytaniaImportu.h"
#include "exchange/ui/FmQORCzyDodac.h"
#include "platform/korvel/xTools.h"

#include <QApplication>

// Compared with TFmQORCzyDodac there is one more answer, idYes, which restores without asking
// again; the shared answers keep the same result codes.
TFmQORCzyPrzywrocic::TFmQORCzyPrzywrocic(QWidget* owner)
    : TFmQORPytanieImportu(
          owner, QStringLiteral("QorWyDok_FQorCzyP"), "Towar usunięty - czy przywrócić?",
          "Czy przywrócić ten towar i dodać linię dokumentu, czy też pominąć tą linię importu?",
          QColor(Qt::darkRed), 601,
          {{"Przywroc", "Przywróć", QKeySequence(Qt::Key_F3), TxTools::idOK},
           {"PrzywrocWszystkie", "Zawsze przywracaj", QKeySequence(Qt::CTRL | Qt::Key_F3), TxTools::idYes},
           {"Pomin", "Pomiń", QKeySequence(Qt::Key_F5), TxTools::idIgnore},
           {"PominWszystkie", "Zawsze pomijaj", QKeySequence(Qt::CTRL | Qt::Key_F5), TxTools::idNo},
           {"Przerwij", "Przerwij import", QKeySequence(Qt::Key_Escape), TxTools::idCancel}})
{
}

void ZarejestrujPytaniaImportu()
{
    TOknaPytanImportu okna;
    // Each question builds a new window and uses its own settings key, so the two windows'
    // settings stay apart.
    okna.CzyDodac = [](const QString& opis) {
        TFmQORCzyDodac okno(nullptr);
        QApplication::beep();
        return PokazPytanieImportu(okno, opis, QStringLiteral("Okna\\CzyDodacTowar"));
    };
    okna.CzyPrzywrocic = [](const QString& opis) {
        TFmQORCzyPrzywrocic okno(nullptr);
        return PokazPytanieImportu(okno, opis, QStringLiteral("Okna\\CzyPrzywrocicTowar"));
    };
    UstawOknaPytanImportu(okna);
}
