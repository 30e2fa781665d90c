/*
 * Hands TUslugiKontrahenta two callbacks: one saves the changes in a contractor's bank account
 * list, the other is ZnajdzKontoFirmy.
 */
#include "contractors/RejestracjaKontBankowych.h"

#include "contractors/DmQORKontrahent.h"
#include "contractors/DmQORListaKontBankowych.h"
#include "contractors/DmQORListaKontBankowychKontr.h"
#include "contractors/UslugiKontrahenta.h"

void ZarejestrujKontaBankowe()
{
    TUslugiKontrahenta::UstawZapiszKontaBankowe([](TDmQORKontrahent& kontrahent, int id) {
        // A contractor without a list is passed over without an error.
        if (TDmQORListaKontBankowychKontr* lista = kontrahent.ListaKontBankowych())
            lista->ZapiszZmiany(id);
    });
    TUslugiKontrahenta::UstawZnajdzKontoFirmy(&ZnajdzKontoFirmy);
}
