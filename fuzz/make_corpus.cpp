// Writes the seed corpus: make_corpus DIR
#include <cstdio>
#include <fstream>
#include <iostream>

#include "seeds.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: make_corpus DIR\n";
    return 2;
  }
  for (const auto& seed : eisheet::fuzz::seeds()) {
    const std::string path = std::string(argv[1]) + "/" + seed.name;
    // DIR must exist already, since ofstream creates no directories. Binary mode keeps newline
    // bytes in a seed from being translated.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(seed.bytes.data()), static_cast<std::streamsize>(seed.bytes.size()));
    // A file that did not open fails here too, as the write leaves the stream failed.
    if (!out) {
      std::cerr << "cannot write " << path << "\n";
      return 1;
    }
  }
  return 0;
}
