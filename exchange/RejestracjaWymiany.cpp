/*
 * Registers the stock-taking import and fills the document list's two receipt import hooks, which
 * must happen before they are used.
 */
#include "exchange/RejestracjaWymiany.h"

#include "documents/DmQORListaDokumentow.h"
#include "exchange/DmQORInwentaryzator.h"
#include "exchange/ImportParagonowNaDokument.h"

void ZarejestrujUslugiWymiany()
{
    TDmQORInwentaryzator::Zarejestruj();
    TDmQORListaDokumentow::ImportujParagonNaDokument = &ImportujParagonNaDokument;
    TDmQORListaDokumentow::ImportujParagonyNaDokument = &ImportujParagonyNaDokument;
}
