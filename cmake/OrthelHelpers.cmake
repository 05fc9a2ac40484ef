# SPDX-FileCopyrightText: 2026 Orthel developers
# SPDX-License-Identifier: LGPL-2.1-or-later

# Compile definitions and warnings every target of our own code gets.
function(orthel_target_defaults target)
    target_compile_definitions(${target} PRIVATE
        QT_NO_CAST_FROM_ASCII QT_NO_CAST_TO_ASCII QT_NO_KEYWORDS QT_NO_FOREACH QT_USE_QSTRINGBUILDER
        QT_NO_URL_CAST_FROM_STRING)
    target_compile_options(${target} PRIVATE -Wall -Wextra)
endfunction()
