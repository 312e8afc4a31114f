# The Qt 6 window Form1.
find_package(Qt6 REQUIRED COMPONENTS Core Gui Widgets PrintSupport)
set(CMAKE_AUTOMOC ON)

add_library(eisheet_window STATIC
  sheet/form1.cpp
  sheet/form1.h
  sheet/form1_fonts.cpp
  sheet/form1_layout.cpp
  sheet/form1_printer.cpp
  app/window_main.cpp
)
# libcups: whether the server took a job, which Qt does not tell.
find_package(Cups REQUIRED)
target_link_libraries(eisheet_window PUBLIC eisheet_engine Qt6::Core Qt6::Gui Qt6::Widgets Qt6::PrintSupport
                      PRIVATE Cups::Cups)
