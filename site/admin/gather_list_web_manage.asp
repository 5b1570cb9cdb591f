<%@ Class="Brisvane.Class35" %>
<!--#include file="../Setup.asp"-->
<% Page.InitFunction1 WebSite_Title, Web_Path, DB, Save_DB, QDB, Source_Show, Keyword_Add, Admin_Session, Query_Word, Query_Name, I, Form_Word, Form_Name %>
<% Page.InitFunction2 %>
<html>
<head>
<meta http-equiv="Content-Type" content="text/html; charset=gb2312">
<title>列表采集网站管理</title>
<link href="css/style.css" rel="stylesheet" type="text/css">
<script type="text/javascript">
function web_delete(id) {
  if (confirm("确定要删除这个采集网站吗？")) {
    location.href = "gather_list_web_ok.asp?action=del&id=" + id;
  }
}
</script>
</head>
<body><% Page.InitFunction3 %>
<table width="100%" border="0" cellpadding="5" cellspacing="5">
  <tr>
    <td bgcolor="#7998DF"><font color="#FFFFFF"><b>采集信息管理 - 列表采集网站管理</b></font></td>
  </tr>
</table>
<table width="100%" border="0" cellpadding="3" cellspacing="1" bgcolor="#B8C5D6">
  <tr>
    <td bgcolor="#E6ECF4"><b>网站名称</b></td>
    <td bgcolor="#E6ECF4" align="center" width="60"><b>测试</b></td>
    <td bgcolor="#E6ECF4" align="center" width="60"><b>采集</b></td>
    <td bgcolor="#E6ECF4" align="center" width="60"><b>修改</b></td>
    <td bgcolor="#E6ECF4" align="center" width="60"><b>删除</b></td>
  </tr>
<% Page.InitFunction4 %>
</table>
<p><a href="gather_list_web_add.asp">添加列表采集网站</a></p>
</body>
</html>
