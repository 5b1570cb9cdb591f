<%@ Class="Brisvane.Class21" %>
<!--#include file="../Setup.asp"-->
<% Page.InitFunction1 WebSite_Title, Web_Path, DB, Save_DB, QDB, Source_Show, Keyword_Add, Admin_Session, Query_Word, Query_Name, I, Form_Word, Form_Name %>
<html>
<head>
<meta http-equiv="Content-Type" content="text/html; charset=gb2312">
<title>生成全部页面</title>
<link rel="stylesheet" type="text/css" href="css/style.css">
</head>
<body><% Page.InitFunction2 %>
<table class="box" cellspacing="0" cellpadding="0">
  <tr><th>生成全部页面</th></tr>
  <tr><td>将生成全部一级分类页面和全部二级分类列表页。分类较多时需要一些时间，请在全部生成完成之前不要关闭页面。</td></tr>
  <tr><td class="buttons"><input type="button" value="开始生成" onclick="location.href = 'create_all_instruction.asp';"> <a href="create_sort.asp">按分类生成</a></td></tr>
</table>
</body>
</html>
