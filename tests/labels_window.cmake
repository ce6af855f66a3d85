# The print configuration window, driven on the offscreen platform; its PDF
# pages are compared with those of pastillon-pdf.
pastillon_widgets_test(FmargesTest PdfText.cpp)
target_link_libraries(FmargesTest PRIVATE labels_window)
add_dependencies(FmargesTest pastillon-pdf)
target_compile_definitions(FmargesTest PRIVATE PASTILLON_PDF="$<TARGET_FILE:pastillon-pdf>")
pastillon_widgets_test(ProfileFolderTest)
target_link_libraries(ProfileFolderTest PRIVATE labels_window)
