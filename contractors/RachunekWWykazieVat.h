#pragma once

#include <QString>

class TDmQORKontrahent;

// Whether the VAT taxpayers' list confirms one bank account of the contractor for its NIP: first by the NIP
// and the account, then by looking the account's owner up. `nip` gets the contractor's NIP; `komunikat` is
// empty when the check ran, else why it could not be completed. Without the register fetch the program
// offers, nothing is asked: no, an empty message and the caller's NIP.
bool SprawdzRachunekWWykazieVat(TDmQORKontrahent& kontrahent, const QString& konto, QString& nip,
                                QString& komunikat);
