/*
 * Supplies the texts, colour and buttons of the question asked when an imported code has no goods;
 * the base dialog does the rest.
 */
#include "exchange/ui/FmQORCzyDodac.h"

#include "platform/korvel/xTools.h"

// idIgnore skips one line, while idNo stands for skipping all such lines.
TFmQORCzyDodac::TFmQORCzyDodac(QWidget* owner)
    : TFmQORPytanieImportu(
          owner, QStringLiteral("QorWyDok_FQorCzyD"), "Brak kodu w bazie - czy dodać towar?",
          "Czy dodać ten towar i linię dokumentu, czy też pominąć tą linię importu?", QColor(Qt::darkBlue),
          445,
          {{"Dodaj", "Dodaj towar", QKeySequence(Qt::Key_F2), TxTools::idOK},
           {"Pomin", "Pomiń", QKeySequence(Qt::Key_F5), TxTools::idIgnore},
           {"PominWszystkie", "Zawsze pomijaj", QKeySequence(Qt::CTRL | Qt::Key_F5), TxTools::idNo},
           {"Przerwij", "Przerwij import", QKeySequence(Qt::Key_Escape), TxTools::idCancel}})
{
}
