<?xml version="1.0" encoding="gb2312"?>
<!-- Orvane's default look for a datum card: the title, a table of class, dates, source and
     keyword, then the content one paragraph per line, and the related links when there are any. -->
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
  <xsl:output method="html" encoding="gb2312" indent="yes"/>

  <xsl:template match="/datum">
    <html>
      <head>
        <title><xsl:value-of select="title"/></title>
        <style type="text/css">
          body { margin: 0; background: #eef3e2; color: #222;
                 font: 15px/1.7 "Microsoft YaHei", "SimSun", "宋体", sans-serif; }
          .card { max-width: 46em; margin: 2em auto; padding: 1.5em 2em; background: #fff;
                  border: 1px solid #c2d59a; border-top: 6px solid #8fbf2a; }
          h1 { margin: 0 0 0.6em; font-size: 1.6em; }
          table.head { border-collapse: collapse; margin-bottom: 1.2em; font-size: 0.9em; }
          table.head th { text-align: left; padding: 0.15em 1em 0.15em 0; color: #667;
                          font-weight: normal; white-space: nowrap; }
          table.head td { padding: 0.15em 0; }
          .content { border-top: 1px solid #dde6c8; padding-top: 0.8em; }
          .content p { margin: 0 0 0.3em; white-space: pre-wrap; word-wrap: break-word; }
          .links { margin-top: 1.2em; font-size: 0.9em; }
        </style>
      </head>
      <body>
        <div class="card">
          <h1><xsl:value-of select="title"/></h1>
          <table class="head">
            <tr><th>类别</th><td><xsl:value-of select="class"/></td></tr>
            <tr><th>建立日期</th><td><xsl:value-of select="founddate"/></td></tr>
            <tr><th>修改日期</th><td><xsl:value-of select="modifieddate"/></td></tr>
            <tr><th>来源</th><td><xsl:value-of select="source"/></td></tr>
            <tr><th>关键字</th><td><xsl:value-of select="keyword"/></td></tr>
          </table>
          <div class="content">
            <xsl:apply-templates select="content/part"/>
          </div>
          <xsl:if test="correlativelink/link">
            <div class="links">
              <h2>相关链接</h2>
              <ul><xsl:apply-templates select="correlativelink/link"/></ul>
            </div>
          </xsl:if>
        </div>
      </body>
    </html>
  </xsl:template>

  <!-- An empty line keeps its height. -->
  <xsl:template match="part">
    <p>
      <xsl:choose>
        <xsl:when test="string-length(.) &gt; 0"><xsl:value-of select="."/></xsl:when>
        <xsl:otherwise><xsl:text>&#160;</xsl:text></xsl:otherwise>
      </xsl:choose>
    </p>
  </xsl:template>

  <xsl:template match="link">
    <li>
      <a href="{url}"><xsl:value-of select="name"/></a>
      <xsl:if test="string-length(@type) &gt; 0"> (<xsl:value-of select="@type"/>)</xsl:if>
    </li>
  </xsl:template>
</xsl:stylesheet>
