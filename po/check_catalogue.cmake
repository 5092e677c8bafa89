# Fails when the English catalogue lacks a text of the template or holds an untranslated or
# fuzzy entry. Run by CTest: cmake -DMSGFMT=.. -DMSGCMP=.. -DPO=en.po -DTEMPLATE=skyring.pot -P
execute_process(COMMAND ${MSGCMP} --use-untranslated ${PO} ${TEMPLATE}
  RESULT_VARIABLE missing_status ERROR_VARIABLE missing_report OUTPUT_VARIABLE missing_out)
if(NOT missing_status EQUAL 0)
  message(FATAL_ERROR "Texts of the code missing from ${PO} (merge the template into it):\n${missing_report}${missing_out}")
endif()
execute_process(COMMAND ${MSGFMT} --check --statistics -o /dev/null ${PO}
  RESULT_VARIABLE check_status ERROR_VARIABLE statistics OUTPUT_VARIABLE check_out)
if(NOT check_status EQUAL 0)
  message(FATAL_ERROR "${PO} does not compile:\n${statistics}${check_out}")
endif()
if(statistics MATCHES "untranslated|fuzzy")
  message(FATAL_ERROR "${PO} is not whole: ${statistics}")
endif()
message(STATUS "${PO}: ${statistics}")
