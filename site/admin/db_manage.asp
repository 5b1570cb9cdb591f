<%@ Class="Brisvane.Class28" %>
<!--#include file="../Setup.asp"-->
<% Page.InitFunction1 WebSite_Title, Web_Path, DB, Save_DB, QDB, Source_Show, Keyword_Add, Admin_Session, Query_Word, Query_Name, I, Form_Word, Form_Name %>
<html>
<head>
<meta http-equiv="Content-Type" content="text/html; charset=gb2312">
<title>数据清理</title>
<link rel="stylesheet" type="text/css" href="css/style.css">
<script type="text/javascript">
function check_url(form) {
  var url = form.url.value.replace(/^\s+|\s+$/g, "");
  if (url == "" || url == "http://") { alert("请输入来源网站网址！"); form.url.focus(); return false; }
  return confirm("确定要删除来自 " + url + " 的全部数据吗？");
}
</script>
</head>
<body><% Page.InitFunction2 %>
<table class="box" cellspacing="0" cellpadding="0">
  <tr><th colspan="2">数据清理</th></tr>
  <tr>
    <td class="label">无标题数据：</td>
    <td><a href="db_manage_ok.asp?action=del" onclick="return confirm('确定要删除全部没有标题的数据吗？');">删除全部没有标题的数据</a></td>
  </tr>
  <tr>
    <td class="label">按来源删除：</td>
    <td>
      <form name="form" method="get" action="db_manage_ok.asp" onsubmit="return check_url(this);">
        <input type="hidden" name="action" value="del_url">
        http://<input type="text" name="url" id="url" size="41" maxlength="255">
        <input type="submit" value="删除">
      </form>
    </td>
  </tr>
  <tr><td colspan="2" class="note">按来源删除会删除来源网址以所填网址开头的全部数据。</td></tr>
</table>
</body>
</html>
