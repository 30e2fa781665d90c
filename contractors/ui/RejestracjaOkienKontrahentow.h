#pragma once

// The contractor window behind the contractor record and the contractor import. The program's start-up calls
// it once.
void ZarejestrujOknaKontrahentow();
