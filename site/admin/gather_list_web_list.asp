<%
Rem The list-page gathering rules, one Case per rule id (test pages ask with "id",
Rem run pages with "ID"). gather_list_web_list.asp is this file with the rules
Rem in place, rewritten after every saved rule: change the rules, not that file.
Select Case Request("id")

End Select
%>
