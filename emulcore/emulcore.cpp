// Keeps the library non-empty while its units are added.
namespace emulcore {
int unitMarker = 0;
}
