// The floor of the batch mode: a QtCore program that starts, prints one line and ends.
#include <QCoreApplication>
#include <cstdio>

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  std::puts("{\"hello\":\"world\"}");
  return 0;
}
