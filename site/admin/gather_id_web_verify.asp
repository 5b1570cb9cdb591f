<%@ Class="Brisvane.Class43" %>
<!--#include file="../Setup.asp"-->
<!--#include file="gather_id_web_list.asp"-->
<html>
<head>
<title>测试ID采集规则</title>
<link rel="stylesheet" type="text/css" href="css/style.css">
</head>
<body>
<table class="box" cellspacing="0" cellpadding="0">
  <tr><th>测试结果</th></tr>
  <tr><td><% Page.InitFunction1 WebSite_Title, Web_Path, DB, Save_DB, QDB, Source_Show, Keyword_Add, Admin_Session, Query_Word, Query_Name, I, Form_Word, Form_Name, Web, Url, Gather_Url, Charset, Error_Html, Title_Start, Title_End, Content_Start, Content_End %></td></tr>
</table>
<form name="verify" method="get" action="gather_id_web_verify.asp">
<table class="box" cellspacing="0" cellpadding="0">
  <tr><th colspan="2">测试采集：<% Page.InitFunction2 %></th></tr>
  <tr><td class="label">ID范围：</td><td>从 <input type="text" name="ID_Start" size="8"> 到 <input type="text" name="ID_End" size="8"></td></tr>
  <tr><td class="note" colspan="2">测试只显示采集结果，不保存到数据库。</td></tr>
  <tr><td class="buttons" colspan="2"><input type="hidden" name="id" value="<% Page.InitFunction3 %>"><input type="hidden" name="Action" value="ok"><input type="submit" value="开始测试"> <input type="button" value="关闭窗口" onclick="window.close();"></td></tr>
</table>
</form>
</body>
</html>
