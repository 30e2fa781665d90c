#pragma once

// The loyalty windows and the services they lend the contractor windows. The program's start-up calls it
// once.
void ZarejestrujOknaKlientow();
