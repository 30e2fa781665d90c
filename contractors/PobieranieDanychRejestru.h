#pragma once

class TQORDaneImpKontrahenta;
class TQORKonfImpDaneKontr;

// The register fetch: by the settings copy's mode, contractor data by NIP from the business register and the
// statistics office (in the configured order, only those with access data), VIES for a NIP with a country
// prefix and the VAT taxpayers' list for a Polish NIP; or the owner of an account number; or whether an
// account is assigned to a NIP. Reports only through the record; every failure appends its text to `Bledy`.
// A stop of the progress window ends the running request with EQORPrzerwanie.
void PobierzDaneRejestru(TQORDaneImpKontrahenta& dane, TQORKonfImpDaneKontr& konfiguracja);
