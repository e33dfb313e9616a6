# Brings the translation sources up to date with the program's texts:
# lmv_text_scan collects the texts lupdate cannot see (helpers with a fixed
# context, the operator definitions, composed keys), then lupdate merges every
# text into each "translation_*.ts" file of TS_DIR. New texts arrive
# unfinished; texts that left the program are dropped.
#
#   cmake -DLUPDATE=<lupdate> -DTEXT_SCAN=<lmv_text_scan> -DSOURCE_DIR=<source folder>
#         -DWORK_DIR=<scratch folder> -DTS_DIR=<folder of the .ts files> -P UpdateTranslations.cmake

foreach(var LUPDATE TEXT_SCAN SOURCE_DIR WORK_DIR TS_DIR)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "UpdateTranslations.cmake: ${var} is not set")
  endif()
endforeach()

file(GLOB ts_files "${TS_DIR}/translation_*.ts")
if(NOT ts_files)
  message(FATAL_ERROR "UpdateTranslations.cmake: no translation_*.ts in ${TS_DIR}")
endif()

file(MAKE_DIRECTORY "${WORK_DIR}")
set(texts "${WORK_DIR}/program_texts.cpp")
execute_process(COMMAND "${TEXT_SCAN}" "${SOURCE_DIR}" "${texts}" RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "lmv_text_scan failed: ${result}")
endif()

execute_process(
  COMMAND "${LUPDATE}" -silent -locations none -no-obsolete -source-language de_DE -I "${SOURCE_DIR}"
          "${SOURCE_DIR}/app" "${SOURCE_DIR}/services" "${SOURCE_DIR}/kit" "${SOURCE_DIR}/gui" "${SOURCE_DIR}/modules" "${SOURCE_DIR}/model"
          "${SOURCE_DIR}/engine" "${texts}" -ts ${ts_files}
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "lupdate failed: ${result}")
endif()
